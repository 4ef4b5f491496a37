#include "recorder.h"

#include "platform/posix/emulatedhost.h"

#include <QFileInfo>
#include <QMutex>

namespace {
QMutex recordLock; // workers record from their own threads
constexpr int packageMissing = 1619; // ERROR_INSTALL_PACKAGE_OPEN_FAILED
} // namespace

Recorder::Recorder()
{
    auto record = [this](const QString &line) {
        QMutexLocker lock(&recordLock);
        recorded.append(line);
    };
    Platform::Hooks hooks;
    hooks.sleep = [record](unsigned long ms) { record(QStringLiteral("sleep %1").arg(ms)); };
    hooks.runHiddenCommand = [record](const QByteArray &line) {
        record(QStringLiteral("hidden ") + QString::fromUtf8(line));
        return 0;
    };
    // The line is recorded and the lock released before exitCode is asked, so that callback may
    // itself call events().
    hooks.runHiddenCommandToEnd = [this, record](const QByteArray &line, unsigned long) {
        const QString commandLine = QString::fromUtf8(line);
        record(QStringLiteral("waited ") + commandLine);
        return exitCode(commandLine);
    };
    hooks.executeCommand = [record](const QString &line, unsigned long) {
        record(QStringLiteral("execute ") + line);
        return 0;
    };
    hooks.launchApplication = [record](const QString &line) {
        record(QStringLiteral("launch ") + line);
    };
    // These read the fields through this at each call, so a test can change them after
    // construction.
    hooks.isUserAnAdmin = [this] { return admin; };
    hooks.nativeProcessorArchitecture = [this] { return architecture; };
    hooks.windowsVersion = [this] { return windowsVersion; };
    hooks.userLocaleName = [this] { return userLocale; };
    scoped = std::make_unique<Platform::ScopedHooks>(hooks);
}

// The member scoped is declared last and so destroyed first, while the fields its hooks use still
// exist.
Recorder::~Recorder() = default;

int Recorder::windowsAnswer(const QString &commandLine)
{
    const QStringList arguments = EmulatedHost::resolveCommandLine(commandLine);
    const bool installer = arguments.size() >= 3
        && QFileInfo(arguments.first()).fileName() == QLatin1String("msiexec")
        && QStringList({"/i", "/x"}).contains(arguments.at(1), Qt::CaseInsensitive);
    return installer && !QFileInfo(arguments.at(2)).isFile() ? packageMissing : 0;
}

void Recorder::clear()
{
    QMutexLocker lock(&recordLock);
    recorded.clear();
}

QStringList Recorder::events() const
{
    QMutexLocker lock(&recordLock);
    return recorded;
}

QStringList Recorder::events(const QString &kind) const
{
    QMutexLocker lock(&recordLock);
    QStringList found;
    // The space keeps "sleep" from matching a longer kind word.
    const QString prefix = kind + QLatin1Char(' ');
    for (const QString &line : recorded) {
        if (line.startsWith(prefix))
            found.append(line.mid(prefix.size()));
    }
    return found;
}

QList<unsigned long> Recorder::sleeps() const
{
    QList<unsigned long> found;
    for (const QString &line : events(QStringLiteral("sleep")))
        found.append(line.toULong());
    return found;
}
