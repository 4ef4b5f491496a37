#!/usr/bin/env python3
"""The docs check against copies of the language table and the docs: a row
that the docs leave out, or a culture that the docs name beyond the table,
fails it, and writing the table into the docs mends them."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TRANSLATIONS = os.path.join(ROOT, "resources", "translations")
sys.dont_write_bytecode = True
sys.path.insert(0, TRANSLATIONS)
import check_language_docs  # noqa: E402

FINNISH = "fi-FI,Suomi,IDS_LANG_FINNISH,fi_FI,Finnish,AnyScript\n"


class LanguageDocs(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.files = [shutil.copy(path, self.folder) for path in (
            os.path.join(TRANSLATIONS, "languages.csv"),
            os.path.join(ROOT, "docs", "deployment.md"), os.path.join(ROOT, "README.md"))]
        self.table, self.deployment, self.readme = self.files

    def tearDown(self):
        shutil.rmtree(self.folder)

    def check(self, *options):
        with contextlib.redirect_stdout(io.StringIO()), \
                contextlib.redirect_stderr(io.StringIO()) as errors:
            status = check_language_docs.main(["check_language_docs.py", *options, *self.files])
        return status, errors.getvalue()

    def append(self, path, text):
        with open(path, "a", encoding="utf-8") as file:
            file.write(text)

    def replace(self, path, old, new):
        text = check_language_docs.read(path)
        self.assertIn(old, text)
        check_language_docs.write(path, text.replace(old, new, 1))

    def test_docs_as_shipped_pass(self):
        self.assertEqual(self.check(), (0, ""))

    def test_a_row_without_its_docs_fails(self):
        self.append(self.table, FINNISH)
        status, errors = self.check()
        self.assertEqual(status, 1)
        self.assertIn("deployment.md: the /lang= row does not name fi-FI", errors)
        self.assertIn("README.md: 'seventeen languages', but the table has eighteen languages",
                      errors)

    def test_a_culture_beyond_the_table_fails(self):
        self.replace(self.deployment, "`cs-CZ`, ", "`cs-CZ`, `el-GR`, ")
        status, errors = self.check()
        self.assertEqual(status, 1)
        self.assertIn("deployment.md: the /lang= row names el-GR, which is no row of the table",
                      errors)

    def test_a_count_in_digits_is_checked_too(self):
        self.replace(self.readme, "seventeen languages", "16 languages")
        status, errors = self.check()
        self.assertEqual(status, 1)
        self.assertIn("README.md: '16 languages', but the table has seventeen languages", errors)

    def test_writing_the_table_mends_the_docs(self):
        self.append(self.table, FINNISH)
        self.assertEqual(self.check("--write"), (0, ""))
        self.assertEqual(self.check(), (0, ""))
        self.assertIn("`es-ES`, `fi-FI`, `fr-FR`", check_language_docs.read(self.deployment))
        self.assertIn("eighteen languages", check_language_docs.read(self.readme))


if __name__ == "__main__":
    unittest.main()
