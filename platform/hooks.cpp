/*
 * Sends the program's questions to the system through one process-wide table of replaceable
 * functions. For most calls a member that is set answers instead of the system. Filling a file and
 * appending to one differ: the system does the work, and the hook hears of it only after success.
 * Nothing here locks the table, so replace it only while no other thread uses it.
 */
#include "platform.h"
#include "systemcalls.h"

#include <QLocale>

#include <utility>

namespace Platform {

Hooks &hooks()
{
    // Starts with all members empty, so the system answers until a hook is set.
    static Hooks installed;
    return installed;
}

// The table is swapped whole, not merged: a member left empty in replacement goes to the system,
// even if the previous table had set it.
ScopedHooks::ScopedHooks(Hooks replacement)
    : saved(std::exchange(hooks(), std::move(replacement)))
{
}

ScopedHooks::~ScopedHooks()
{
    // Nested scopes must end in reverse order, since each puts back the table it found.
    hooks() = std::move(saved);
}

bool isUserAnAdmin()
{
    return hooks().isUserAnAdmin ? hooks().isUserAnAdmin() : System::isUserAnAdmin();
}

bool isSystemAccount()
{
    return hooks().isSystemAccount ? hooks().isSystemAccount() : System::isSystemAccount();
}

bool hasVisibleDesktop()
{
    return hooks().hasVisibleDesktop ? hooks().hasVisibleDesktop() : System::hasVisibleDesktop();
}

int windowsVersion()
{
    return hooks().windowsVersion ? hooks().windowsVersion() : System::windowsVersion();
}

int nativeProcessorArchitecture()
{
    return hooks().nativeProcessorArchitecture ? hooks().nativeProcessorArchitecture()
                                               : System::nativeProcessorArchitecture();
}

// Qt asks each system in its own way.
QString userLocaleName()
{
    return hooks().userLocaleName ? hooks().userLocaleName() : QLocale::system().name();
}

void sleep(unsigned long milliseconds)
{
    if (hooks().sleep)
        hooks().sleep(milliseconds);
    else
        System::sleep(milliseconds);
}

int runHiddenCommand(const QByteArray &commandLine)
{
    return hooks().runHiddenCommand ? hooks().runHiddenCommand(commandLine)
                                    : System::runHiddenCommand(commandLine);
}

int runHiddenCommandToEnd(const QByteArray &commandLine, unsigned long timeoutMs)
{
    return hooks().runHiddenCommandToEnd ? hooks().runHiddenCommandToEnd(commandLine, timeoutMs)
                                         : System::runHiddenCommandToEnd(commandLine, timeoutMs);
}

int executeCommand(const QString &commandLine, unsigned long timeoutMs)
{
    return hooks().executeCommand ? hooks().executeCommand(commandLine, timeoutMs)
                                  : System::executeCommand(commandLine, timeoutMs);
}

void launchApplication(const QString &commandLine)
{
    if (hooks().launchApplication)
        hooks().launchApplication(commandLine);
    else
        System::launchApplication(commandLine);
}

qint64 freeSpace(const QString &path)
{
    return hooks().freeSpace ? hooks().freeSpace(path) : System::freeSpace(path);
}

FileOutcome outcomeOf(FileOperation operation, const QString &path)
{
    // No system call stands behind this one: without a hook the operation simply goes ahead.
    return hooks().fileOperation ? hooks().fileOperation(operation, path) : FileOutcome::Done;
}

bool fillNewFile(const QString &path, const std::function<bool(const WritePiece &)> &fill)
{
    const bool filled = System::fillNewFile(path, fill);
    // The hook cannot change the result, which stays the system's.
    if (filled && hooks().filledNewFile)
        hooks().filledNewFile(path);
    return filled;
}

bool appendThrough(const QString &path, const QByteArray &bytes, qint64 end)
{
    const bool written = System::appendThrough(path, bytes, end);
    // Called before the caller learns of the success, so a test sees the disk between this write
    // and the next step.
    if (written && hooks().wroteThrough)
        hooks().wroteThrough(path);
    return written;
}

} // namespace Platform
