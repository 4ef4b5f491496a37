#pragma once

#include "app/mainwindow.h"
#include "registryseed.h"

#include <QVector>

#include <iterator>

// Every view of the setup window, reached the way a run reaches it.

// What the program found at start-up: it decides the first state.
enum class Start {
    Fresh,
    SameInstalled,
    OlderInstalled,
    NewerInstalled,
    NoAdministrator,
    SetupRunning, // another setup holds the claim, and its window was not found
    JournalSetAside // an earlier run's journal could not be read
};

struct View
{
    const char *name;
    Start start;
    QVector<int> states; // passed through in order, as the workers do
    int progress; // last progress value received, or -1
    bool upgradeBlocked = false; // what kept the upgrade from starting
};

inline const View views[] = {
    {"install-offer", Start::Fresh, {}, -1},
    {"removal-offer", Start::SameInstalled, {}, -1},
    {"upgrade-offer", Start::OlderInstalled, {}, -1},
    {"newer-version", Start::NewerInstalled, {}, -1},
    {"no-administrator", Start::NoAdministrator, {}, -1},
    {"setup-running", Start::SetupRunning, {}, -1},
    {"journal-set-aside", Start::JournalSetAside, {}, -1},
    {"installing", Start::Fresh, {Installing}, 42},
    {"uninstalling", Start::SameInstalled, {Uninstalling}, 42},
    {"upgrade-removing", Start::OlderInstalled, {UpgradeRemoving}, 42},
    {"upgrade-removed", Start::OlderInstalled, {UpgradeRemoving, UpgradeRemoved}, -1},
    {"installed", Start::Fresh, {Installing, InstallDone}, 100},
    {"removed", Start::SameInstalled, {Uninstalling, UninstallDone}, 100},
    {"failed", Start::Fresh, {Installing, InstallFailed}, -1},
    {"removal-failed", Start::SameInstalled, {Uninstalling, UninstallFailed}, -1},
    {"upgrade-blocked", Start::OlderInstalled, {UpgradeRemoving, UninstallFailed}, -1, true},
};
inline const int viewCount = int(std::size(views));

// The record an earlier run left; an empty culture leaves the choice to the
// user's locale.
inline void seedStart(Start start, const QString &culture)
{
    const QString installed = start == Start::SameInstalled ? QStringLiteral("2.3.1.0")
        : start == Start::OlderInstalled                    ? QStringLiteral("2.2.0.0")
        : start == Start::NewerInstalled                    ? QStringLiteral("2.4.0.0")
                                                            : QString();
    if (installed.isEmpty()) {
        if (!culture.isEmpty())
            seedCulture(culture);
        return;
    }
    seedInstalledRecord(installed, QStringLiteral("1.2.0"));
    seedRegistry(RegistryKey::MachineScope, QStringLiteral("Quor Vel"),
                 {{QStringLiteral("CurrentCulture"), culture}});
}

inline void enterView(MainWindow &window, const View &view)
{
    if (view.start == Start::SetupRunning)
        window.showSetupRunning();
    if (view.start == Start::JournalSetAside)
        window.showBlockedByEarlierRun(RunOutcome::EarlierJournalSetAside);
    if (view.upgradeBlocked)
        window.failure = RunOutcome::UpgradeBlocked;
    for (const int state : view.states) {
        window.setupState = state;
        window.applyStateTexts();
        window.applyStateButtons();
    }
    if (view.progress >= 0)
        window.updateProgressBar(view.progress);
}
