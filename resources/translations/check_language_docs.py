#!/usr/bin/env python3
"""Checks that the docs name the languages of languages.csv: the cultures that
the /lang= row of docs/deployment.md lists and the count of languages that
README.md states.

Usage: check_language_docs.py [TABLE DEPLOYMENT README]
       check_language_docs.py --write [TABLE DEPLOYMENT README]

With --write, first writes the table's cultures and count into both files.
The defaults are the project's own files.  Fails (exit 1) when a file names
other cultures or another count than the table.
"""

import os
import re
import sys

import check_catalogs

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DEFAULTS = [check_catalogs.TABLE, os.path.join(ROOT, "docs", "deployment.md"),
            os.path.join(ROOT, "README.md")]

# The /lang= row's first run of quoted codes; its examples come later.
LANG_ROW = re.compile(r"^\| `/lang=CULTURE` \|.*?((?:`[^`]+`, )+`[^`]+`)", re.MULTILINE)
QUOTED = re.compile(r"`([^`]+)`")

UNITS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen"
         " fourteen fifteen sixteen seventeen eighteen nineteen").split()
TENS = "twenty thirty forty fifty sixty seventy eighty ninety".split()


def number_word(number):
    if number < len(UNITS):
        return UNITS[number]
    tens, units = divmod(number, 10)
    return TENS[tens - 2] + ("-" + UNITS[units] if units else "")


NUMBER_WORDS = {number_word(number): number for number in range(100)}
# A count, in words or digits, before "languages", perhaps across a line break.
COUNT = re.compile(r"\b(%s|\d+)(\s+languages)\b" % "|".join(
    sorted(NUMBER_WORDS, key=len, reverse=True)), re.IGNORECASE)


def count_of(word):
    return int(word) if word.isdigit() else NUMBER_WORDS[word.lower()]


def documented_cultures(deployment):
    row = LANG_ROW.search(deployment)
    return QUOTED.findall(row.group(1)) if row else None


def cultures_list(cultures):
    return ", ".join("`%s`" % culture for culture in sorted(cultures))


def with_cultures(deployment, cultures):
    row = LANG_ROW.search(deployment)
    return deployment[:row.start(1)] + cultures_list(cultures) + deployment[row.end(1):]


def with_count(readme, count):
    def written(match):
        word = number_word(count)
        if match.group(1)[0].isupper():
            word = word.capitalize()
        return word + match.group(2)
    return COUNT.sub(written, readme)


def check(cultures, deployment, readme):
    errors = []
    documented = documented_cultures(deployment)
    if documented is None:
        errors.append("deployment.md: no list of cultures in the /lang=CULTURE row")
    else:
        for culture in sorted(set(cultures) - set(documented)):
            errors.append("deployment.md: the /lang= row does not name %s" % culture)
        for culture in sorted(set(documented) - set(cultures)):
            errors.append("deployment.md: the /lang= row names %s, which is no row of the table"
                          % culture)
    for match in COUNT.finditer(readme):
        if count_of(match.group(1)) != len(cultures):
            errors.append("README.md: %r, but the table has %s languages"
                          % (" ".join(match.group(0).split()), number_word(len(cultures))))
    return errors


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def write(path, text):
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def main(argv):
    arguments = argv[1:]
    writing = arguments[:1] == ["--write"]
    if writing:
        arguments = arguments[1:]
    table, deployment_path, readme_path = arguments or DEFAULTS
    cultures = list(check_catalogs.read_languages(table))
    deployment, readme = read(deployment_path), read(readme_path)
    if writing and documented_cultures(deployment) is not None:
        deployment, readme = with_cultures(deployment, cultures), with_count(readme, len(cultures))
        write(deployment_path, deployment)
        write(readme_path, readme)
    errors = check(cultures, deployment, readme)
    if errors:
        for line in errors:
            print("error: " + line, file=sys.stderr)
        print("FAILED: the docs and languages.csv differ", file=sys.stderr)
        return 1
    print("OK: the docs name the %d languages of the table" % len(cultures))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
