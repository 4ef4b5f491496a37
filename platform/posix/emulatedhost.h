#pragma once

#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// The Windows places of the emulated host. With QUORVEL_HOST_ROOT set they all
// lie below that folder; without it they are the Linux machine's own.
namespace EmulatedHost {

QString root(); // empty when QUORVEL_HOST_ROOT is unset
QString programFilesFolder();
QString desktopFolder();
QString commonDesktopFolder();
// The Start menu's programs folder of all users: ProgramData/Microsoft/Windows/Start
// Menu/Programs below the root, as Windows keeps it.
QString commonProgramsFolder();
// Every user's profile folder lies in it, "Public" (and "Default") but no user's.
QString userProfilesFolder();
// The account the run emulates: "SYSTEM" in QUORVEL_HOST_ACCOUNT stands for
// LocalSystem, as deployment tools run setups.
bool isSystemAccount();
QString systemFolder();
// The Windows folder's Temp.
QString systemTempFolder();
// registry/HKEY_LOCAL_MACHINE.reg or registry/HKEY_CURRENT_USER.reg
QString machineRegistryFile();
QString userRegistryFile();

// The lock that one running setup holds.
QString setupLockFile();

// Deletions that wait for the next restart of the host, kept in a file below
// its root in the order asked for; restart() carries them out.
QString pendingDeletionsFile();
bool scheduleDeletion(const QString &path);
// What a restart of Windows does with them: each file or empty folder goes, if
// it still exists; the schedule is then empty.
void restart();

// Files held open by a running program, as Windows holds a running program's
// image: such a file cannot be deleted, and a folder that holds one cannot be
// moved, but the file itself can be renamed (it is known by its inode, so the
// mark follows it). A restart ends every program; a mark that names the
// process holding the file ends with that process too.
QString filesInUseFile();
bool markInUse(const QString &file, qint64 processId = 0);
// A file a program opened without letting others delete it, as most programs
// open their files: in use as above, and it cannot be renamed either
// (Windows refuses with a sharing violation, error 32).
QString filesHeldOpenFile();
bool holdOpen(const QString &file, qint64 processId = 0);
bool isHeldOpen(const QString &file);
// The files in use now, either way, each by its device and inode, read once for a walk.
using FileId = QPair<quint64, quint64>;
QSet<FileId> filesInUse();
bool holdsFileInUse(const QString &folder);
// A program running from its image, which it holds in use until it ends; one
// that cannot be ended stands for a process the setup has no right to end.
bool startProgram(const QString &image, bool canBeEnded = true);
// Ends every program whose image lies in the folder but those whose file name
// is spared; false when one could not be ended.
bool endProgramsRunningFrom(const QString &folder, const QString &spared = QString());

// Tells the hooks that an entry is deleted.
void reportDeleted(const QString &path);

// Maps a Windows-style path below the host root ("\host\Program Files (x86)\...")
// back to the native path; other text is returned unchanged.
QString toNativePath(const QString &windowsPath);
// Splits a command line the way Windows programs split their arguments.
QStringList splitCommandLine(const QString &commandLine);
// The program to start and its arguments, with host paths made native. System
// tools (msiexec, SC.EXE, taskkill) come from the system folder only.
QStringList resolveCommandLine(const QString &commandLine);

} // namespace EmulatedHost
