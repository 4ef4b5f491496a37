#pragma once

// The window's state; workers set their outcome into it.
enum SetupState : int {
    Blocked = 0,
    OfferInstall = 1,
    OfferUninstall = 2,
    Installing = 4,
    Uninstalling = 6,
    InstallDone = 7,
    UninstallDone = 8,
    InstallFailed = 9,
    OfferUpgrade = 10,
    UpgradeRemoving = 11,
    UpgradeRemoved = 12,
    UninstallFailed = 13, // something of the product stays that no restart will take
};

// The payload's version against the recorded one.
enum VersionComparison : int {
    PayloadNewer = 2,
    NotInstalled = 1,
    SameVersion = 0,
    PayloadOlder = -1,
    NoPayloadVersion = -3,
};
