#include "emulatedhost.h"

#include "platform/platform.h"
#include "platform/systemcalls.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace EmulatedHost {

namespace {

// With the root "/tmp/host", "Desktop" gives "/tmp/host/Desktop"; without a root the second
// argument comes back unchanged.
QString belowRoot(const QString &relative, const QString &withoutRoot)
{
    const QString hostRoot = root();
    return hostRoot.isEmpty() ? withoutRoot : hostRoot + QLatin1Char('/') + relative;
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/quorvel-setup");
}

} // namespace

QString root()
{
    // Read at each call, so a changed variable takes effect at once. The cleaned absolute form,
    // "/tmp/host" for "/tmp/host/", lets deleteBelowRoot() compare it as a text prefix.
    const QString configured = qEnvironmentVariable("QUORVEL_HOST_ROOT");
    return configured.isEmpty() ? QString() : QDir::cleanPath(QDir(configured).absolutePath());
}

QString programFilesFolder()
{
    return belowRoot(QStringLiteral("Program Files (x86)"), QStringLiteral("/opt"));
}

QString desktopFolder()
{
    return belowRoot(QStringLiteral("Desktop"),
                     QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString commonDesktopFolder()
{
    return belowRoot(QStringLiteral("Users/Public/Desktop"),
                     QStringLiteral("/usr/share/quorvel-setup/Desktop"));
}

QString commonProgramsFolder()
{
    return belowRoot(QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/Programs"),
                     QStringLiteral("/usr/share/quorvel-setup/Start Menu/Programs"));
}

QString userProfilesFolder()
{
    return belowRoot(QStringLiteral("Users"), QStringLiteral("/home"));
}

bool isSystemAccount()
{
    return qEnvironmentVariable("QUORVEL_HOST_ACCOUNT") == QLatin1String("SYSTEM");
}

QString systemFolder()
{
    return belowRoot(QStringLiteral("Windows/System32"),
                     QStringLiteral("/usr/lib/quorvel-setup/System32"));
}

QString systemTempFolder()
{
    return belowRoot(QStringLiteral("Windows/Temp"), QDir::tempPath());
}

QString machineRegistryFile()
{
    return belowRoot(QStringLiteral("registry/HKEY_LOCAL_MACHINE.reg"),
                     QStringLiteral("/var/lib/quorvel-setup/HKEY_LOCAL_MACHINE.reg"));
}

QString userRegistryFile()
{
    return belowRoot(QStringLiteral("registry/HKEY_CURRENT_USER.reg"),
                     userDataFolder() + QStringLiteral("/HKEY_CURRENT_USER.reg"));
}

QString setupLockFile()
{
    return belowRoot(QStringLiteral("Windows/QuorvelKeelviewSetup.lock"),
                     QStringLiteral("/var/lib/quorvel-setup/QuorvelKeelviewSetup.lock"));
}

QString pendingDeletionsFile()
{
    return belowRoot(QStringLiteral("Windows/PendingDeletions.txt"),
                     QStringLiteral("/var/lib/quorvel-setup/PendingDeletions.txt"));
}

QString filesInUseFile()
{
    return belowRoot(QStringLiteral("Windows/FilesInUse.txt"),
                     QStringLiteral("/var/lib/quorvel-setup/FilesInUse.txt"));
}

QString filesHeldOpenFile()
{
    return belowRoot(QStringLiteral("Windows/FilesHeldOpen.txt"),
                     QStringLiteral("/var/lib/quorvel-setup/FilesHeldOpen.txt"));
}

namespace {

// A file as the list of files in use names it: by its device and inode.
QByteArray idOf(const QString &file)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return QByteArray();
    return QByteArray::number(quint64(status.st_dev)) + ' '
        + QByteArray::number(quint64(status.st_ino));
}

bool appendMark(const QString &listFile, const QString &file, qint64 processId)
{
    QByteArray line = idOf(file);
    if (line.isEmpty())
        return false;
    if (processId > 0)
        line += ' ' + QByteArray::number(processId);
    line += '\n';
    QDir().mkpath(QFileInfo(listFile).path());
    QFile list(listFile);
    return list.open(QIODevice::Append) && list.write(line) == line.size();
}

bool isRunning(const QByteArray &processId)
{
    return ::kill(pid_t(processId.toLongLong()), 0) == 0 || errno == EPERM;
}

QSet<FileId> marked(const QString &listFile)
{
    QSet<FileId> ids;
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly))
        return ids;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QList<QByteArray> numbers = line.split(' ');
        const bool held = numbers.size() == 2 || (numbers.size() == 3 && isRunning(numbers.at(2)));
        if (held)
            ids.insert({numbers.at(0).toULongLong(), numbers.at(1).toULongLong()});
    }
    return ids;
}

} // namespace

bool markInUse(const QString &file, qint64 processId)
{
    return appendMark(filesInUseFile(), file, processId);
}

bool holdOpen(const QString &file, qint64 processId)
{
    return appendMark(filesHeldOpenFile(), file, processId);
}

bool isHeldOpen(const QString &file)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(file).constData(), &status) == 0
        && marked(filesHeldOpenFile()).contains({status.st_dev, status.st_ino});
}

QSet<FileId> filesInUse()
{
    return marked(filesInUseFile()) + marked(filesHeldOpenFile());
}

namespace {

QString runningProgramsFile()
{
    return belowRoot(QStringLiteral("Windows/RunningPrograms.txt"),
                     QStringLiteral("/var/lib/quorvel-setup/RunningPrograms.txt"));
}

// Lines of a list file without those given.
void removeLines(const QString &listFile, const QList<QByteArray> &gone)
{
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly))
        return;
    QByteArray kept;
    for (const QByteArray &line : list.readAll().split('\n')) {
        if (!line.isEmpty() && !gone.contains(line + '\n'))
            kept += line + '\n';
    }
    list.close();
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write(kept);
}

} // namespace

bool startProgram(const QString &image, bool canBeEnded)
{
    if (!markInUse(image))
        return false;
    QFile list(runningProgramsFile());
    const QByteArray line = QByteArray(canBeEnded ? "1 " : "0 ") + QFile::encodeName(image) + '\n';
    return list.open(QIODevice::Append) && list.write(line) == line.size();
}

bool endProgramsRunningFrom(const QString &folder, const QString &spared)
{
    QFile list(runningProgramsFile());
    if (!list.open(QIODevice::ReadOnly))
        return true;
    const QString inside = QDir::cleanPath(folder) + QLatin1Char('/');
    QList<QByteArray> ended;
    QList<QByteArray> images;
    bool all = true;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QString image = QFile::decodeName(line.mid(2));
        if (line.size() < 3 || !image.startsWith(inside, Qt::CaseInsensitive)
            || (!spared.isEmpty()
                && QFileInfo(image).fileName().compare(spared, Qt::CaseInsensitive) == 0))
            continue;
        if (line.startsWith('0')) {
            all = false;
            continue;
        }
        ended.append(line + '\n');
        images.append(idOf(image) + '\n');
    }
    list.close();
    removeLines(runningProgramsFile(), ended);
    removeLines(filesInUseFile(), images);
    return all;
}

void reportDeleted(const QString &path)
{
    if (Platform::hooks().deleted)
        Platform::hooks().deleted(path);
}

// Compares identities, so a file marked under another name is found here too.
bool holdsFileInUse(const QString &folder)
{
    const QSet<FileId> inUse = filesInUse();
    if (inUse.isEmpty())
        return false;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        struct stat status = {};
        // lstat() looks at the entry itself: a symbolic link to a file in use does not count.
        if (::lstat(QFile::encodeName(files.next()).constData(), &status) == 0
            && inUse.contains({status.st_dev, status.st_ino}))
            return true;
    }
    return false;
}

// One path a line, percent-encoded: no name can break a line or add one.
bool scheduleDeletion(const QString &path)
{
    const QString schedule = pendingDeletionsFile();
    // A line of the schedule lands whole or not at all, as the system's own list takes it.
    if (!Platform::makeFolder(QFileInfo(schedule).path())
        || !Platform::proceeds(Platform::FileOperation::Write, schedule))
        return false;
    const QByteArray line =
        QFile::encodeName(QFileInfo(path).absoluteFilePath()).toPercentEncoding("/") + '\n';
    const int list = ::open(QFile::encodeName(schedule).constData(),
                            O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (list < 0)
        return false;
    struct stat status = {};
    const bool written = ::fstat(list, &status) == 0 && S_ISREG(status.st_mode)
        && ::write(list, line.constData(), size_t(line.size())) == line.size();
    ::close(list);
    return written;
}

namespace {

// Deletes a file or an empty folder by walking from the host root one folder
// at a time, never through a link: a listed folder replaced by a link since
// leads nowhere. Paths outside the host root are not the host's to delete.
void deleteBelowRoot(const QByteArray &path)
{
    const QByteArray hostRoot = QFile::encodeName(root());
    // The added "/" keeps "/tmp/hostile" from passing as a path below "/tmp/host".
    if (hostRoot.isEmpty() || !path.startsWith(hostRoot + '/'))
        return;
    // For the root "/tmp/host", "/tmp/host/a/b/f" gives a, b and f: the loop opens a, then b, and
    // f is left for unlinkat().
    const QList<QByteArray> names = path.mid(hostRoot.size() + 1).split('/');
    int folder = ::open(hostRoot.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; folder >= 0 && i + 1 < names.size(); ++i) {
        // A link, an empty name or ".." gives -1, which ends the loop once the parent is closed,
        // so one descriptor at most stays open between steps.
        const int inner = names.at(i).isEmpty() || names.at(i) == ".."
            ? -1
            : ::openat(folder, names.at(i).constData(),
                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = inner;
    }
    if (folder < 0)
        return;
    const QByteArray &name = names.last();
    // The first call removes a file or the link itself; it fails on a folder, which the second
    // removes only when empty.
    if (name != ".." && !name.isEmpty() && ::unlinkat(folder, name.constData(), 0) != 0)
        ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
    ::close(folder);
}

} // namespace

void restart()
{
    QFile::remove(filesInUseFile());
    QFile::remove(filesHeldOpenFile());
    QFile::remove(runningProgramsFile());
    QFile file(pendingDeletionsFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            deleteBelowRoot(QByteArray::fromPercentEncoding(line));
    }
    file.remove();
}

// "\opt\app\x.msi" becomes "/opt/app/x.msi", while a switch such as "/quiet" stays as it is.
QString toNativePath(const QString &windowsPath)
{
    // Every native absolute path starts with "/", which the setup turned into "\".
    if (!windowsPath.startsWith(QLatin1Char('\\')))
        return windowsPath;
    return QString(windowsPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

namespace {

// Program names end at the closing quote or the first blank; no escapes apply.
int splitProgramName(const QString &line, QStringList *arguments)
{
    // Returns the index just past the name. An opening quote that is never closed takes the rest
    // of the line.
    int i = 0;
    QString name;
    if (line.startsWith(QLatin1Char('"'))) {
        const int close = line.indexOf(QLatin1Char('"'), 1);
        name = line.mid(1, close < 0 ? -1 : close - 1);
        i = close < 0 ? line.size() : close + 1;
    } else {
        while (i < line.size() && line.at(i) != QLatin1Char(' ') && line.at(i) != QLatin1Char('\t'))
            name += line.at(i++);
    }
    arguments->append(name);
    return i;
}

// Backslashes count only in front of a double quote: 2n give n and a quote
// toggle, 2n+1 give n and a literal quote.
int appendBackslashes(const QString &line, int i, QString *argument, bool *literalQuote)
{
    int count = 0;
    while (i < line.size() && line.at(i) == QLatin1Char('\\')) {
        ++count;
        ++i;
    }
    const bool beforeQuote = i < line.size() && line.at(i) == QLatin1Char('"');
    // Three backslashes before a quote give one backslash and a literal quote, consumed here. Two
    // give one backslash and leave the quote for the caller to toggle.
    argument->append(QString(beforeQuote ? count / 2 : count, QLatin1Char('\\')));
    *literalQuote = beforeQuote && count % 2 == 1;
    if (*literalQuote) {
        argument->append(QLatin1Char('"'));
        ++i;
    }
    return i;
}

} // namespace

QStringList splitCommandLine(const QString &commandLine)
{
    QStringList arguments;
    int i = splitProgramName(commandLine, &arguments);
    QString argument;
    // Tells an empty quoted argument from no argument: "" sets it without adding text, while a run
    // of blanks adds nothing.
    bool inArgument = false;
    bool quoted = false;
    while (i < commandLine.size()) {
        const QChar c = commandLine.at(i);
        if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inArgument)
                arguments.append(argument);
            argument.clear();
            inArgument = false;
            ++i;
            continue;
        }
        inArgument = true;
        if (c == QLatin1Char('\\')) {
            bool literalQuote = false;
            i = appendBackslashes(commandLine, i, &argument, &literalQuote);
        } else if (c == QLatin1Char('"')) {
            // Inside quotes a doubled quote stands for one and quoting goes on: "a""b" gives a"b.
            const bool doubled =
                quoted && i + 1 < commandLine.size() && commandLine.at(i + 1) == QLatin1Char('"');
            if (doubled) {
                argument.append(QLatin1Char('"'));
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
        } else {
            argument.append(c);
            ++i;
        }
    }
    // The last argument has no blank after it to end it; an unclosed quote ends here as well.
    if (inArgument)
        arguments.append(argument);
    return arguments;
}

QStringList resolveCommandLine(const QString &commandLine)
{
    QStringList arguments = splitCommandLine(commandLine);
    // An empty line, or one that starts with a blank, yields an empty program name, and so no
    // command.
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return {};
    for (QString &argument : arguments)
        argument = toNativePath(argument);
    QString tool = arguments.first().toLower();
    if (tool.endsWith(QLatin1String(".exe")))
        tool.chop(4);
    static const QStringList systemTools {QStringLiteral("msiexec"), QStringLiteral("sc"),
                                          QStringLiteral("taskkill")};
    // Only a bare name matches: "MsiExec.exe" becomes msiexec in the system folder, while a tool
    // given with its path keeps that path.
    if (systemTools.contains(tool))
        arguments.first() = systemFolder() + QLatin1Char('/') + tool;
    return arguments;
}

} // namespace EmulatedHost
