#include "removalstep.h"
#include "filehelper.h"
#include "fileoperations.h"
#include "productnames.h"
#include "setuplog.h"
#include "shortcuts.h"

#include "platform/platform.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace RemovalStep {

namespace {

QString parentOf(const QString &path)
{
    return QFileInfo(path).path();
}

// Windows takes the name in any case.
bool isSetupCopyOf(const QString &folder, const QString &path)
{
    return path.compare(folder + QLatin1Char('/') + ProductNames::setupFile, Qt::CaseInsensitive)
        == 0;
}

bool isServiceFile(const QString &path)
{
    return QFileInfo(path).fileName().compare(ProductNames::serviceFile, Qt::CaseInsensitive) == 0;
}

// A file is first given a name that no installation uses, so that an
// installation before the restart keeps its own files. False when it cannot wait.
bool deleteAtRestart(const QString &path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        return Platform::deleteAtRestart(path);
    const QString unused = UnusedNameBeside(path);
    if (!MoveEntry(path, unused))
        return false;
    if (Platform::deleteAtRestart(unused))
        return true;
    MoveEntry(unused, path);
    return false;
}

Outcome waitForRestart(const QStringList &leftovers)
{
    Outcome outcome = Outcome::Done;
    for (const QString &path : leftovers) {
        const bool waits = deleteAtRestart(path);
        SetupLog::write((waits ? QStringLiteral("left for the restart: ")
                               : QStringLiteral("could not remove: "))
                        + path);
        outcome = worse(outcome, waits ? Outcome::AtRestart : Outcome::Failed);
    }
    return outcome;
}

// The running setup copy leaves the folder for a private temporary one, on
// its volume, where the restart deletes it: the folder can go at once.
bool moveOut(const QString &setupCopy)
{
    const QString folder = Platform::makePrivateTempFolder();
    if (folder.isEmpty())
        return false;
    const QString moved = folder + QLatin1Char('/') + ProductNames::setupFile;
    if (Platform::moveEntry(setupCopy, moved)) {
        if (Platform::deleteAtRestart(moved) && Platform::deleteAtRestart(folder)) {
            SetupLog::write(QStringLiteral("moved the running setup copy for the restart to: ")
                            + moved);
            return true;
        }
        Platform::moveEntry(moved, setupCopy);
    }
    Platform::removeEmptyFolder(folder);
    return false;
}

bool holdsServiceFile(const QString &folder)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (isServiceFile(files.next()))
            return true;
    }
    return false;
}

// The company folder goes only when nothing at all is left in it: a hidden
// entry there belongs to some other program. A product folder that waits for
// the restart is followed by it then, after all it holds.
Outcome removeEmptiedFolders(const QString &folder)
{
    const QString companyFolder = parentOf(folder);
    if (Platform::removeEmptyFolder(folder) || !PathExists(folder)) {
        Platform::removeEmptyFolder(companyFolder);
        return Outcome::Done;
    }
    if (holdsServiceFile(folder))
        return Outcome::Done;
    return waitForRestart({folder, companyFolder});
}

} // namespace

Outcome worse(Outcome first, Outcome second)
{
    return std::max(first, second);
}

Outcome removeFolder(const QString &folder, bool keepsService)
{
    QStringList leftovers;
    FileHelper::RemoveFolder(
        folder,
        [&](const QString &path) {
            return isSetupCopyOf(folder, path) || (keepsService && isServiceFile(path));
        },
        &leftovers);
    // The folder itself goes after the setup copy.
    leftovers.removeAll(folder);
    return waitForRestart(leftovers);
}

Outcome removeLink(const QString &linkFile)
{
    if (!Shortcuts::standsAt(linkFile) || RemoveFile(linkFile))
        return Outcome::Done;
    return waitForRestart({linkFile});
}

Outcome removeKeys(const QVector<SavedKey> &keys)
{
    Outcome outcome = Outcome::Done;
    for (const SavedKey &key : keys) {
        if (!key.remove()) {
            SetupLog::write(QStringLiteral("could not remove the key ") + key.path);
            outcome = Outcome::Failed;
        }
    }
    return outcome;
}

Outcome removeSetupCopy(const QString &setupCopy)
{
    const Outcome copy = !FileStandsAt(setupCopy) || RemoveFile(setupCopy) || moveOut(setupCopy)
        ? Outcome::Done
        : waitForRestart({setupCopy});
    if (copy == Outcome::Failed)
        return copy;
    return worse(copy, removeEmptiedFolders(parentOf(setupCopy)));
}

} // namespace RemovalStep
