#pragma once

#include "installercommand.h"
#include "journal.h"
#include "manifestrules.h"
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

    CodeHelper *codeHelper = nullptr;
    FileHelper *fileHelper = nullptr;
    Settings *settings = nullptr;
    bool payloadNewer = false;
    // "/" separators and a trailing "/", the form the record stores: a path
    // below it is installFolder + name.
    QString installFolder;
    QString culture;
    QString payloadAppVersion;
    QString payloadServiceVersion;
    QString installedVersion;
    std::atomic<int> setupState {Blocked};
    // Something of the run waits for the next restart of the system.
    bool restartNeeded = false;
    // Why a failed run failed, as Windows Installer codes it: 1618 when an
    // installer it started found another installation running, so that a
    // deployment tool tries again later.
    int failureExitCode = InstallerCommand::ExitCode::Failure;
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
    // The install folder without its trailing "/", for what takes a folder.
    QString installDir;
    ManifestRules manifestRules;
};
