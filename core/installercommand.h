#pragma once

#include <QString>

// The Windows Installer and runtime installer commands, run hidden and waited
// for: one installer must have ended before the next starts.
namespace InstallerCommand {

// Windows Installer's exit codes, which installers and deployment tools share.
namespace ExitCode {
enum : int {
    Success = 0,
    AccessDenied = 5,
    Failure = 1603,
    OpenLogFailed = 1622,
    AnotherInstallation = 1618,
    AlreadyInstalled = 1638,
    InvalidCommandLine = 1639,
    RestartStarted = 1641,
    RestartRequired = 3010,
};
}

// Installers can take minutes on a slow machine; the bound only keeps a hung
// one from holding the setup for ever.
constexpr unsigned long waitMs = 10 * 60 * 1000;

// msiexec with an action ("/x", "/i") on the package, quiet.
QString forServicePackage(const QString &action, const QString &packagePath);
// The exit code, or Platform's CommandStillRunning or CommandNotStarted.
int run(const QString &commandLine);
// Installed: done, already there (1638), or done and waiting for a restart
// (3010, or 1641 where the installer started it).
bool succeeded(int exitCode);
bool asksForRestart(int exitCode);

} // namespace InstallerCommand
