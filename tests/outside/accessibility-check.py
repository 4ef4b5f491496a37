"""Starts the setup program and reads its window through AT-SPI, as a screen
reader on Linux does: every control is named in the window's language, the
language box by its caption.

Usage: accessibility-check.py PROGRAM CATALOG.ts
Run inside a D-Bus session with DISPLAY set; the program's environment
(host root, locale) is passed through."""

import subprocess
import sys
import time
import xml.etree.ElementTree as ET

import pyatspi

APPLICATION = "QuorvelKeelviewSetup"
START_TIMEOUT = 60  # seconds


def catalog_texts(path):
    root = ET.parse(path).getroot()
    return {m.findtext("source"): m.findtext("translation") for m in root.iter("message")}


def find_application(setup):
    deadline = time.monotonic() + START_TIMEOUT
    while time.monotonic() < deadline and setup.poll() is None:
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == APPLICATION \
                    and application.childCount > 0:
                return application
        time.sleep(0.5)
    return None


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def labelled_by(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def check(window, texts):
    faults = []
    everything = list(descendants(window))
    buttons = sorted(a.name for a in everything if a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    wanted = sorted([texts["IDS_INSTALL"], texts["IDS_CANCEL"]])
    if buttons != wanted:
        faults.append("buttons are named %r, expected %r" % (buttons, wanted))
    boxes = [a for a in everything if a.getRole() == pyatspi.ROLE_COMBO_BOX]
    if len(boxes) != 1 or labelled_by(boxes[0]) != [texts["IDS_SELECT_LANGUAGE"]]:
        faults.append("the language box is labelled by %r, expected [%r]"
                      % ([labelled_by(b) for b in boxes], texts["IDS_SELECT_LANGUAGE"]))
    if not any(a.name == texts["IDS_VIEW_RELEASE_NOTES"] for a in everything):
        faults.append("nothing is named %r (the release-notes link)"
                      % texts["IDS_VIEW_RELEASE_NOTES"])
    faults += ["%s %r shows a catalog key" % (a.getRoleName(), a.name)
               for a in everything if "IDS_" in (a.name or "")]
    return faults


def main(program, catalog):
    texts = catalog_texts(catalog)
    setup = subprocess.Popen([program])
    try:
        application = find_application(setup)
        if application is None:
            print("FAILED: %s ended or did not appear on the accessibility bus within %d s"
                  % (APPLICATION, START_TIMEOUT))
            return 1
        faults = check(application[0], texts)
    finally:
        setup.terminate()
        setup.wait()
    for fault in faults:
        print("FAILED: " + fault)
    if not faults:
        print("PASS: every control is named in the window's language")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
