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
from gi.repository import Gio, GLib

APPLICATION = "QuorvelKeelviewSetup"
REGISTRY = "org.a11y.atspi.Registry"
START_TIMEOUT = 60  # seconds
POLL_INTERVAL = 0.5  # seconds
BUS_TIMEOUT_MS = 120000  # the accessibility bus's own limit for starting a service
CANNOT_START = 2  # what the check needs did not start: no verdict on the program


def catalog_texts(path):
    root = ET.parse(path).getroot()
    return {m.findtext("source"): m.findtext("translation") for m in root.iter("message")}


def start_accessibility_bus():
    """The launcher owns org.a11y.Bus on the session bus before it starts the accessibility
    bus, which it does on the first GetAddress; Qt 5 that starts in between finds the name but
    no bus address on the root window, registers on a connection not yet made and never
    registers again. GetAddress returns once the bus runs and its address is on the root
    window; the registry is started there before the program, which then registers at once."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    (address,) = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                   None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                   BUS_TIMEOUT_MS, None).unpack()
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT \
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    accessibility_bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    accessibility_bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus", "StartServiceByName",
                                GLib.Variant("(su)", (REGISTRY, 0)), GLib.VariantType("(u)"),
                                Gio.DBusCallFlags.NONE, BUS_TIMEOUT_MS, None)


def registered_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == APPLICATION:
            return application
    return None


def application_with_window():
    application = registered_application()
    return application if application is not None and application.childCount > 0 else None


def wait_for(setup, condition):
    deadline = time.monotonic() + START_TIMEOUT
    while time.monotonic() < deadline and setup.poll() is None:
        found = condition()
        if found:
            return found
        time.sleep(POLL_INTERVAL)
    return None


def start_failure(setup, what):
    if setup.poll() is not None:
        return "%s ended with exit code %d before %s" % (APPLICATION, setup.returncode, what)
    return "%s did not %s within %d s" % (APPLICATION, what, START_TIMEOUT)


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
    try:
        start_accessibility_bus()
    except GLib.Error as error:
        print("CANNOT START: the accessibility bus or its registry: %s" % error.message)
        return CANNOT_START
    setup = subprocess.Popen([program])
    try:
        if wait_for(setup, registered_application) is None:
            print("FAILED: " + start_failure(setup, "register on the accessibility bus"))
            return 1
        application = wait_for(setup, application_with_window)
        if application is None:
            print("FAILED: " + start_failure(setup, "show its window on the accessibility bus"))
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
