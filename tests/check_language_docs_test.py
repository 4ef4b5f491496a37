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
import check_catalogs  # noqa: E402
import check_language_docs  # noqa: E402

# A row of no language that the table could come to have.
NEW_ROW = "xx-XX,Xx,IDS_LANG_XX,xx_XX,C,AnyScript\n"
CULTURES = sorted(check_catalogs.LANGUAGES)
COUNT = check_language_docs.number_word(len(CULTURES))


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
        self.append(self.table, NEW_ROW)
        status, errors = self.check()
        self.assertEqual(status, 1)
        self.assertIn("deployment.md: the /lang= row does not name xx-XX", errors)
        self.assertIn("README.md: '%s languages', but the table has %s languages"
                      % (COUNT, check_language_docs.number_word(len(CULTURES) + 1)), errors)

    def test_a_culture_beyond_the_table_fails(self):
        first = "`%s`, " % CULTURES[0]
        self.replace(self.deployment, first, first + "`xx-XX`, ")
        status, errors = self.check()
        self.assertEqual(status, 1)
        self.assertIn("deployment.md: the /lang= row names xx-XX, which is no row of the table",
                      errors)

    def test_a_count_in_digits_is_checked_too(self):
        fewer = "%d languages" % (len(CULTURES) - 1)
        self.replace(self.readme, COUNT + " languages", fewer)
        status, errors = self.check()
        self.assertEqual(status, 1)
        self.assertIn("README.md: '%s', but the table has %s languages" % (fewer, COUNT), errors)

    def test_writing_the_table_mends_the_docs(self):
        self.append(self.table, NEW_ROW)
        self.assertEqual(self.check("--write"), (0, ""))
        self.assertEqual(self.check(), (0, ""))
        deployment = check_language_docs.read(self.deployment)
        self.assertEqual(check_language_docs.documented_cultures(deployment),
                         sorted(CULTURES + ["xx-XX"]))
        self.assertIn(check_language_docs.number_word(len(CULTURES) + 1) + " languages",
                      check_language_docs.read(self.readme))


if __name__ == "__main__":
    unittest.main()
