#!/usr/bin/env python3
"""Consistency check of the setup window's translation catalogs (*.ts).

Usage: check_catalogs.py [DIRECTORY]   (default: the directory of this script)
       check_catalogs.py --write-language-names [DIRECTORY]

The languages are the rows of languages.csv beside this script.

With --write-language-names, first writes every language's own name from
that table into each catalog of the table, adding the message where it is
missing, so that a new language is named in every catalog without typing.

Fails (exit 1) when a catalog is missing or malformed, its key set differs
from the expected one, a message is unfinished or empty, a translation's
placeholders (%1..%99, as a multiset) differ from the English text, the
English catalog differs from the reference texts, a language name differs
from the table,
or two action-button captions of one catalog are equal (the window tells
its actions apart by the caption).  Texts that are probably too long for
their widget are only reported as warnings.
"""

import collections
import csv
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET
import xml.sax.saxutils

CONTEXT = "MainWindow"

# Reference English texts; the en-US catalog must match them exactly.
ENGLISH = collections.OrderedDict([
    ("IDS_FENWRIGHT", "Brellin Keelview"),
    ("IDS_YES", "Yes"),
    ("IDS_NO", "No"),
    ("IDS_OK", "OK"),
    ("IDS_INSTALL", "Install"),
    ("IDS_UNINSTALL", "Uninstall"),
    ("IDS_CANCEL", "Cancel"),
    ("IDS_FINISH", "Finish"),
    ("IDS_FAILED", "Failed"),
    ("IDS_TITLE_ERROR", "Error"),
    ("IDS_VERSION", "Version"),
    ("IDS_CANCEL_UPDATE", "You cannot cancel at this time. Please wait..."),
    ("IDS_OPERATING_SYSTEM",
     "Brellin Keelview is not supported on your operating system."),
    ("IDS_TITLE_INSTALLATION",
     "Thank you for downloading the %1 Keelview. This software includes tools"
     " that can help you to get the most out of your %1 SSD(s)."),
    ("IDS_TITLE_UNINSTALL",
     "Welcome to the %1 Keelview Installer. The Installer will remove the %1"
     " Keelview software from your computer."),
    ("IDS_LAUNCH_TOOLKIT", "Click on the Finish button to run the application."),
    ("IDS_INSTALLING_TEXT",
     "Please wait while the %1 Keelview is being installed on your computer."),
    ("IDS_UNINSTALLING_TEXT",
     "Please wait while the %1 Keelview is being uninstalled from your computer."),
    ("IDS_INSTALL_END_TEXT1", "%1 Keelview version"),
    ("IDS_INSTALL_END_TEXT2", "was successfully installed."),
    ("IDS_UNINSTALL_END_TEXT", "%1 Keelview was successfully uninstalled."),
    ("IDS_FAILED_REMOVING",
     "Failed removing the %1 Keelview. Please try again later."),
    ("IDS_UPGRADE_BLOCKED",
     "%1 Keelview cannot be upgraded now: a program that could not be closed is using its"
     " files, or the disk has too little space. Nothing was changed."),
    ("IDS_UPDATER_RUNNING",
     "Unable to remove the %1 Keelview while it is running. Please close the"
     " %1 Keelview and try again."),
    ("IDS_GENERIC_ERROR", "The following failure occured"),
    ("IDS_SUMMARY_FAILED", "The Installation failed. Please try again later."),
    ("IDS_SUMMARY_CANCELLED", "The installation was cancelled."),
    ("IDS_SUMMARY_IE_FAILED",
     "Internet Explorer version 9.0 or higher must be installed. Please install"
     " IE 9.0 or higher and try again."),
    ("IDS_NEWER_VERSION_INSTALLED",
     "%3 Keelview version %2 is already installed. %3 You must uninstall it"
     " before you can install version %4."),
    ("IDS_NOT_SUPPORT_SERVER", "The %1 Keelview does not support Windows Server."),
    ("IDS_ERROR_ADMIN_RIGHTS",
     "You need to have Administrative rights to use the %1 Keelview."),
    ("IDS_SETUP_RUNNING",
     "Another %1 Keelview setup is running. Please wait until it has finished, then try again."),
    ("IDS_JOURNAL_SET_ASIDE",
     "The record of an earlier %1 Keelview setup could not be read. It has been kept for support."
     " Please run the setup again."),
    ("IDS_SELECT_LANGUAGE", "Select Language:"),
    ("IDS_VIEW_RELEASE_NOTES", "View Release Notes"),
    ("IDS_OLD_VERSION_INSTALLED",
     "%3 Keelview %1 has been detected on this system. The %3 Keelview"
     " installer will uninstall the current version and install version %2 "),
    ("IDS_OLD_VERSION_ACT",
     "The installer will uninstall older version and install version %1"),
    ("IDS_KEELVIEW_SETUP", "%1 Keelview Setup"),
    ("Brellin Keelview Setup", "Brellin Keelview Setup"),
])

# The supported languages, in the language box's order: culture code -> row.
Language = collections.namedtuple(
    "Language", "culture name key catalog_language locale_language locale_script")
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "languages.csv")


def read_languages(path=TABLE):
    with open(path, encoding="utf-8", newline="") as table:
        rows = csv.reader(line for line in table if not line.startswith("#"))
        return collections.OrderedDict((row[0], Language(*row)) for row in rows)


LANGUAGES = read_languages()

# Every catalog names each language in that language, so the language box
# reads the same whatever language the window speaks.
ENGLISH.update((language.key, language.name) for language in LANGUAGES.values())
LANGUAGE_KEYS = [language.key for language in LANGUAGES.values()]

# The action button's slot picks its branch by comparing the caption with
# these texts, so they must differ from each other.
ACTION_CAPTIONS = ["IDS_INSTALL", "IDS_FINISH", "IDS_UNINSTALL", "IDS_OK"]

MESSAGE = """    <message>
        <source>%s</source>
        <translation>%s</translation>
    </message>
"""

PLACEHOLDER = re.compile(r"%L?(\d\d?)")

# Rough width limits in "Latin character" units (wide CJK characters count
# twice); exceeding them only warns.
WIDTH_LIMITS = {
    "IDS_OK": 12, "IDS_INSTALL": 12, "IDS_UNINSTALL": 12,
    "IDS_CANCEL": 12, "IDS_FINISH": 12,
    "IDS_SELECT_LANGUAGE": 18, "IDS_VERSION": 8, "IDS_VIEW_RELEASE_NOTES": 24,
}
MESSAGE_LIMIT = 200
SAMPLE_VALUES = {"1": "Quor Vel", "2": "2.3.1.0", "3": "Quor Vel", "4": "2.3.1.0"}


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def width_units(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def read_catalog(path, culture, errors):
    """Returns {source: translation} or None when the file is unusable."""
    name = os.path.basename(path)
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as exc:
        errors.append("%s: cannot be read: %s" % (name, exc))
        return None
    if root.tag != "TS":
        errors.append("%s: root element is <%s>, not <TS>" % (name, root.tag))
        return None
    if root.get("version") != "2.1":
        errors.append("%s: TS version is %r, not '2.1'" % (name, root.get("version")))
    if root.get("language") != LANGUAGES[culture].catalog_language:
        errors.append("%s: language is %r, expected %r"
                      % (name, root.get("language"), LANGUAGES[culture].catalog_language))
    contexts = root.findall("context")
    names = [c.findtext("name") for c in contexts]
    if names != [CONTEXT]:
        errors.append("%s: contexts are %r, expected exactly [%r]" % (name, names, CONTEXT))
    messages = {}
    for context in contexts:
        for message in context.findall("message"):
            source = message.findtext("source")
            if source is None:
                errors.append("%s: a message has no <source>" % name)
                continue
            if source in messages:
                errors.append("%s: %s appears more than once" % (name, source))
            if message.get("numerus") == "yes":
                errors.append("%s: %s is a plural form message" % (name, source))
            translation = message.find("translation")
            if translation is None:
                errors.append("%s: %s has no <translation>" % (name, source))
                messages[source] = None
                continue
            kind = translation.get("type")
            if kind is not None:
                errors.append("%s: %s is marked type=%r" % (name, source, kind))
            text = translation.text or ""
            if not text.strip():
                errors.append("%s: %s has an empty translation" % (name, source))
            messages[source] = text
    return messages


def check_catalog(culture, messages, errors, warnings):
    name = culture + ".ts"
    keys = set(messages)
    wanted = set(ENGLISH)
    for key in sorted(wanted - keys):
        errors.append("%s: missing %s" % (name, key))
    for key in sorted(keys - wanted):
        errors.append("%s: unexpected %s" % (name, key))

    for key in sorted(keys & wanted):
        text = messages[key]
        if text is None:
            continue
        if placeholders(text) != placeholders(ENGLISH[key]):
            errors.append("%s: %s placeholders %s differ from English %s"
                          % (name, key, sorted(placeholders(text).elements()),
                             sorted(placeholders(ENGLISH[key]).elements())))
        if culture == "en-US" and text != ENGLISH[key]:
            errors.append("%s: %s is %r, expected %r" % (name, key, text, ENGLISH[key]))
        if key in LANGUAGE_KEYS:
            if text != ENGLISH[key]:
                errors.append("%s: %s is %r, expected %r" % (name, key, text, ENGLISH[key]))

        if key in WIDTH_LIMITS:
            limit = WIDTH_LIMITS[key]
        elif placeholders(ENGLISH[key]) or len(ENGLISH[key]) > 40:
            limit = MESSAGE_LIMIT
        else:
            limit = None
        if limit is not None:
            filled = PLACEHOLDER.sub(lambda m: SAMPLE_VALUES.get(m.group(1), ""), text)
            if width_units(filled) > limit:
                warnings.append("%s: %s may be too long (%d > %d)"
                                % (name, key, width_units(filled), limit))

    captions = {}
    for key in ACTION_CAPTIONS:
        text = messages.get(key)
        if text is None:
            continue
        if text in captions:
            errors.append("%s: %s and %s are both %r; the action button could not"
                          " tell them apart" % (name, captions[text], key, text))
        else:
            captions[text] = key


def write_language_names(path):
    with open(path, encoding="utf-8") as catalog:
        text = catalog.read()
    for language in LANGUAGES.values():
        name = xml.sax.saxutils.escape(language.name)
        message = re.compile(r"(<source>%s</source>\s*<translation>)[^<]*(</translation>)"
                             % re.escape(language.key))
        if message.search(text):
            text = message.sub(lambda m: m.group(1) + name + m.group(2), text)
        else:
            text = text.replace("</context>", MESSAGE % (language.key, name) + "</context>", 1)
    with open(path, "w", encoding="utf-8") as catalog:
        catalog.write(text)


def main(argv):
    arguments = argv[1:]
    writing = arguments[:1] == ["--write-language-names"]
    if writing:
        arguments = arguments[1:]
    directory = arguments[0] if arguments else os.path.dirname(os.path.abspath(__file__))
    errors, warnings = [], []
    for culture in LANGUAGES:
        path = os.path.join(directory, culture + ".ts")
        if not os.path.isfile(path):
            errors.append("%s.ts: file not found in %s" % (culture, directory))
            continue
        if writing:
            write_language_names(path)
        messages = read_catalog(path, culture, errors)
        if messages is not None:
            check_catalog(culture, messages, errors, warnings)
    present = sorted(f for f in os.listdir(directory) if f.endswith(".ts")) \
        if os.path.isdir(directory) else []
    for extra in present:
        if extra[:-3] not in LANGUAGES:
            errors.append("%s: not one of the %d expected catalogs" % (extra, len(LANGUAGES)))

    for line in warnings:
        print("warning: " + line)
    if errors:
        for line in errors:
            print("error: " + line, file=sys.stderr)
        print("FAILED: %d problem(s) in the translation catalogs" % len(errors),
              file=sys.stderr)
        return 1
    print("OK: %d translation catalogs checked" % len(LANGUAGES))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
