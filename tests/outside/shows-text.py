#!/usr/bin/env python3
"""Tells whether text read from a screenshot (OCR) shows every phrase given.

   shows-text.py <text read> <phrase>...

OCR misreads a letter here and there ("Ihank you tor"), so a phrase counts as
shown when some run of words in the text is at least 85 % alike to it; a word
cut off or a sentence missing falls below that. A single word (a button's
caption) must be read exactly: "Install" is 88 % alike to "Uninstall". Exit 0
when all are shown; otherwise names each phrase missing, with the closest run
read.
"""
import difflib
import sys

LIKENESS = 0.85


def closest(words, phrase):
    length = len(phrase.split())
    best = (0.0, "")
    for size in range(max(1, length - 1), length + 2):
        for start in range(0, max(1, len(words) - size + 1)):
            run = " ".join(words[start:start + size])
            score = difflib.SequenceMatcher(None, run.lower(), phrase.lower()).ratio()
            best = max(best, (score, run))
    return best


def main():
    words = sys.argv[1].split()
    missing = 0
    for phrase in sys.argv[2:]:
        score, run = closest(words, phrase)
        if score < (LIKENESS if " " in phrase else 1.0):
            print(f'not shown: "{phrase}" (closest read: "{run}", {score:.0%} alike)')
            missing += 1
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
