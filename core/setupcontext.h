#pragma once

#include "journal.h"
#include "manifestrules.h"
#include "runoutcome.h"
#include "setupstate.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>

class CodeHelper;
class FileHelper;
class Settings;

// What the window shares with its helpers and workers. The window is the one
// real context; the layers below it see only this part of it, so they can be
// exercised without a GUI.
class SetupContext
{
public:
    virtual ~SetupContext() = default;

    // Ask for the window to show its current state again, on the window's own
    // thread: the texts only, or the texts and the buttons.
    virtual void requestStateTexts() = 0;
    virtual void requestStateView() = 0;

    // The new install folder, in both forms.
    void setNewInstallFolder(const QString &dir)
    {
        installDir = dir;
        installFolder = dir + QLatin1Char('/');
    }

    CodeHelper *codeHelper = nullptr;
    FileHelper *fileHelper = nullptr;
    Settings *settings = nullptr;
    bool payloadNewer = false;
    // The install folder as the record names it, "/" separators and a
    // trailing "/" in a record this setup wrote (InstallFolder makes the paths
    // below it). From the start until the installation makes its folder it
    // holds the recorded folder, which a removal, an upgrade's too, removes;
    // from then on the new one, which the record is written with and the
    // application started from.
    QString installFolder;
    QString culture;
    QString payloadAppVersion;
    QString payloadServiceVersion;
    QString installedVersion;
    std::atomic<int> setupState {Blocked};
    // False when the administrator left the desktop link out.
    bool desktopLinkWanted = true;
    // False when the administrator left the Start-menu entry out.
    bool startMenuLinkWanted = true;
    // Something of the run waits for the next restart of the system.
    bool restartNeeded = false;
    // How a failed run failed: another setup running when an installer it
    // started found another installation running, so that a deployment tool
    // tries again later.
    RunOutcome::Kind failure = RunOutcome::Failed;
    int versionComparison = NotInstalled;
    int serviceRecorded = 0;

    // Working members of the install and uninstall sequences.
    // The file this setup runs from, which the installation copies.
    QString setupProgram = QCoreApplication::applicationFilePath();
    Journal journal;
    // Where an upgrade's removal left the older version's service package,
    // which the installation installs the service from again.
    QString servicePackageKept;
    QString tempFolder;
    // The new install folder without its trailing "/", for what takes a
    // folder; empty until the installation makes it.
    QString installDir;
    ManifestRules manifestRules;
};
