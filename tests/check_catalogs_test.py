#!/usr/bin/env python3
"""The catalog check against the language table: a catalog that names a
language otherwise than the table fails it, and writing the table's names
mends that catalog."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                            "..", "resources", "translations")
sys.dont_write_bytecode = True
sys.path.insert(0, TRANSLATIONS)
import check_catalogs  # noqa: E402


class LanguageNames(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        for culture in check_catalogs.LANGUAGES:
            shutil.copy(os.path.join(TRANSLATIONS, culture + ".ts"), self.folder)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def check(self, *options):
        with contextlib.redirect_stdout(io.StringIO()), \
                contextlib.redirect_stderr(io.StringIO()) as errors:
            status = check_catalogs.main(["check_catalogs.py", *options, self.folder])
        return status, errors.getvalue()

    def rename(self, culture, key, name):
        path = os.path.join(self.folder, culture + ".ts")
        with open(path, encoding="utf-8") as catalog:
            text = catalog.read()
        language = next(row for row in check_catalogs.LANGUAGES.values() if row.key == key)
        old = "<source>%s</source>\n        <translation>%s<" % (key, language.name)
        self.assertIn(old, text)
        with open(path, "w", encoding="utf-8") as catalog:
            catalog.write(text.replace(old, old.replace(language.name, name)))

    def test_catalogs_as_shipped_pass(self):
        self.assertEqual(self.check(), (0, ""))

    def test_a_name_that_differs_from_the_table_fails(self):
        self.rename("fr-FR", "IDS_LANG_GERMAN", "Allemand")
        status, errors = self.check()
        self.assertEqual(status, 1)
        self.assertIn("fr-FR.ts: IDS_LANG_GERMAN is 'Allemand', expected 'Deutsch'", errors)

    def test_writing_the_names_mends_the_catalog(self):
        self.rename("ja-JP", "IDS_LANG_RUSSIAN", "Русский")  # Cyrillic, not the shipped Latin P
        self.assertEqual(self.check("--write-language-names"), (0, ""))
        self.assertEqual(self.check(), (0, ""))


if __name__ == "__main__":
    unittest.main()
