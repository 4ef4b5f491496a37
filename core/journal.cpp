#include "journal.h"
#include "fileoperations.h"
#include "installercommand.h"
#include "productnames.h"
#include "setuplog.h"
#include "shortcuts.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

using Kind = JournalEntry::Kind;

// A journal is a few lines per file of the product and what the run saved,
// each bounded: anything larger is no journal of ours, and none is written.
const qint64 largestJournal = 64 << 20;

bool standsAt(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

QString companyFolder()
{
    QString programFiles;
    if (!Platform::programFilesFolder(&programFiles))
        return QString();
    return QDir::fromNativeSeparators(programFiles) + QLatin1Char('/') + ProductNames::company;
}

// Put back unless it never went, or already came back.
bool moveBack(const QString &original, const QString &moved)
{
    if (!standsAt(moved))
        return true;
    return !standsAt(original) && MoveEntry(moved, original);
}

// The folders up to path that do not stand, outermost first; those in made
// are taken as standing.
QStringList missingFolders(const QString &path, const QSet<QString> &made)
{
    QStringList missing;
    for (QString folder = QDir::cleanPath(path); !made.contains(folder) && !standsAt(folder);
         folder = QFileInfo(folder).path()) {
        if (missing.contains(folder))
            break;
        missing.prepend(folder);
    }
    return missing;
}

JournalEntry entryOf(Kind kind, const QString &path, const QString &to = QString())
{
    JournalEntry entry;
    entry.kind = kind;
    entry.path = path;
    entry.to = to;
    return entry;
}

} // namespace

QString Journal::filePath()
{
    const QString folder = companyFolder();
    return folder.isEmpty()
        ? QString()
        : folder + QLatin1Char('/') + ProductNames::product + QStringLiteral(".journal");
}

// A line of a few hundred bytes per file, and what the run saves, each bounded.
qint64 Journal::roomFor(int files)
{
    return qint64(files) * 1024 + 4 * Shortcuts::largestLink + 4 * SavedKey::largestSaved;
}

bool Journal::append(const JournalEntry &entry)
{
    return appendAll({entry});
}

bool Journal::appendAll(QVector<JournalEntry> written)
{
    const QString file = filePath();
    if (left)
        return false;
    QByteArray lines = fileEnd == 0 ? JournalContents::header() : QByteArray();
    for (JournalEntry &entry : written) {
        entry.id = nextId++;
        lines += entry.toLine();
    }
    // Its folder stands once the journal holds an entry: checked again before
    // every copy, it cost each file of a deployment its own look-ups.
    if (file.isEmpty() || fileEnd + lines.size() > largestJournal
        || (fileEnd == 0 && !EnsureFolder(QFileInfo(file).path()))
        || !Platform::appendThrough(file, lines, fileEnd)) {
        SetupLog::write(QStringLiteral("could not write the journal before: ")
                        + written.constFirst().description());
        nextId -= written.size();
        // A journal that never held anything goes, as after a run.
        if (fileEnd == 0 && QFileInfo(file).size() == 0)
            close();
        return false;
    }
    for (const JournalEntry &entry : written) {
        if (entry.kind != Kind::Undone)
            SetupLog::write(entry.description());
    }
    fileEnd += lines.size();
    entries += written;
    return true;
}

void Journal::forget()
{
    entries.clear();
    entriesAhead.clear();
    committed = false;
    nextId = 0;
    fileEnd = 0;
}

// From here on this run leaves the file alone: written to again, it would
// go on in a journal that only the next start may finish.
void Journal::leaveForTheNextStart()
{
    forget();
    left = true;
}

// The company folder goes with the journal when nothing else is in it.
void Journal::close()
{
    forget();
    const QString file = filePath();
    if (!Platform::deleteFile(file) && standsAt(file))
        return;
    Platform::removeEmptyFolder(QFileInfo(file).path());
}

bool Journal::fileCreated(const QString &path, const std::function<bool()> &create)
{
    if (entriesAhead.remove(QDir::cleanPath(path)) || standsAt(path))
        return create();
    return append(entryOf(Kind::FileCreated, path)) && create();
}

bool Journal::ensureFolder(const QString &path)
{
    for (const QString &folder : missingFolders(path, {})) {
        if (!entriesAhead.remove(folder) && !append(entryOf(Kind::FolderCreated, folder)))
            return false;
    }
    return EnsureFolder(path);
}

bool Journal::willMake(const QStringList &folders, const QStringList &files)
{
    QVector<JournalEntry> ahead;
    QSet<QString> madeFolders;
    for (const QString &path : folders) {
        for (const QString &folder : missingFolders(path, madeFolders)) {
            madeFolders.insert(folder);
            ahead.append(entryOf(Kind::FolderCreated, folder));
        }
    }
    QSet<QString> madeFiles;
    QSet<QString> namesSeen;
    for (const QString &file : files) {
        const QString path = QDir::cleanPath(file);
        // A second copy to the same file, by Windows' way of comparing names,
        // finds the first there: it is left to fileCreated, after moveAside.
        const QString name = path.toCaseFolded();
        if (namesSeen.contains(name))
            continue;
        namesSeen.insert(name);
        // Nothing can stand yet in a folder that is still to be made.
        if (madeFolders.contains(QFileInfo(path).path()) || !standsAt(path)) {
            madeFiles.insert(path);
            ahead.append(entryOf(Kind::FileCreated, path));
        }
    }
    if (ahead.isEmpty())
        return true;
    if (!appendAll(ahead))
        return false;
    entriesAhead += madeFolders + madeFiles;
    return true;
}

bool Journal::madeAhead(const QString &path) const
{
    return entriesAhead.contains(QDir::cleanPath(path));
}

QString Journal::moveAside(const QString &path)
{
    const QString aside = UnusedNameBeside(path);
    if (!append(entryOf(Kind::MovedAside, path, aside)) || !MoveEntry(path, aside))
        return QString();
    return aside;
}

bool Journal::move(const QString &from, const QString &to)
{
    return append(entryOf(Kind::Moved, from, to)) && MoveEntry(from, to);
}

bool Journal::linkCreated(const QString &linkFile, const std::function<bool()> &create)
{
    return append(entryOf(Kind::LinkCreated, linkFile)) && create();
}

bool Journal::linkRemoved(const QString &linkFile, const QByteArray &saved)
{
    JournalEntry entry = entryOf(Kind::LinkRemoved, linkFile);
    entry.savedLink = saved;
    return append(entry);
}

bool Journal::keysSaved(const QVector<SavedKey> &keys)
{
    JournalEntry entry = entryOf(Kind::KeysSaved, QString());
    entry.keys = keys;
    return append(entry);
}

bool Journal::serviceInstalled(const QString &package)
{
    return append(entryOf(Kind::ServiceInstalled, package));
}

bool Journal::serviceRemoved(const QString &package)
{
    return append(entryOf(Kind::ServiceRemoved, package));
}

bool Journal::companyFolderLeft(const QString &companyFolder, const QString &aside)
{
    return append(entryOf(Kind::CompanyFolderLeft, companyFolder, aside));
}

// What the commit lets go of is gone for good: the new files' data must be on
// the disk before the mark is, or a power cut could leave them zero-filled.
bool Journal::commitPoint()
{
    if (committed)
        return true;
    if (left)
        return false;
    if (!Platform::flushToDisk(filesMade())) {
        SetupLog::write(QStringLiteral("could not flush the new files to the disk"));
        return false;
    }
    committed = append(entryOf(Kind::Committed, QString()));
    return committed;
}

QStringList Journal::filesMade() const
{
    const QSet<int> done = settled();
    QStringList files;
    for (const JournalEntry &entry : entries) {
        if (entry.kind == Kind::FileCreated && !done.contains(entry.id))
            files.append(entry.path);
    }
    return files;
}

bool Journal::removalPlanned(const RemovalPlan &plan)
{
    QVector<JournalEntry> steps;
    if (!plan.productFolder.isEmpty())
        steps.append(
            entryOf(plan.keepsService ? Kind::RemovesFolderButService : Kind::RemovesFolder,
                    plan.productFolder));
    // Their names alone: what they hold is not put back.
    for (QVector<SavedKey> keys : {plan.records, plan.entries}) {
        for (SavedKey &key : keys)
            key.values = key.companyValues = {};
        JournalEntry removal = entryOf(Kind::RemovesKeys, QString());
        removal.keys = keys;
        steps.append(removal);
    }
    // The links stay with the record while it stays.
    for (const QString &link : plan.links)
        steps.append(entryOf(Kind::RemovesLink, link));
    if (!plan.productFolder.isEmpty())
        steps.append(entryOf(Kind::RemovesSetupCopy,
                             plan.productFolder + QLatin1Char('/') + ProductNames::setupFile));
    steps.append(entryOf(Kind::Committed, QString()));
    committed = appendAll(steps);
    return committed;
}

bool Journal::undo(const JournalEntry &entry, bool restoredSoFar)
{
    switch (entry.kind) {
    case Kind::FileCreated:
        return RemoveFile(entry.path) || !standsAt(entry.path);
    case Kind::LinkCreated:
        return RemoveFile(entry.path) || !Shortcuts::standsAt(entry.path);
    case Kind::FolderCreated:
        // One that holds what the user put there stays, as it should. One that
        // still holds a file of the run's (in use) is tried again at the next
        // start: marked undone, it would stay empty in the way of what it replaced.
        return Platform::removeEmptyFolder(entry.path) || !standsAt(entry.path) || restoredSoFar;
    case Kind::MovedAside:
    case Kind::Moved:
        return moveBack(entry.path, entry.to);
    case Kind::LinkRemoved:
        return Shortcuts::standsAt(entry.path)
            || Platform::restoreShellLink(entry.path, entry.savedLink);
    case Kind::KeysSaved: {
        bool restored = true;
        for (const SavedKey &key : entry.keys)
            restored = key.restore() && restored;
        return restored;
    }
    // What Windows Installer answers is not looked at, as when the run made the change.
    case Kind::ServiceInstalled:
        InstallerCommand::run(
            InstallerCommand::forServicePackage(QStringLiteral("/x"), entry.path));
        return true;
    case Kind::ServiceRemoved:
        InstallerCommand::run(
            InstallerCommand::forServicePackage(QStringLiteral("/i"), entry.path));
        return true;
    default:
        return true;
    }
}

bool Journal::letGo(const JournalEntry &entry)
{
    switch (entry.kind) {
    case Kind::MovedAside:
        return RemoveWhenPossible(entry.to);
    case Kind::CompanyFolderLeft:
        // Empty only once the older version that it held is gone.
        if (Platform::removeEmptyFolder(entry.path) || !standsAt(entry.to))
            return true;
        Platform::deleteAtRestart(entry.path);
        return false;
    default:
        return true;
    }
}

RemovalStep::Outcome Journal::carryOut(const JournalEntry &entry)
{
    switch (entry.kind) {
    case Kind::RemovesFolder:
    case Kind::RemovesFolderButService:
        return RemovalStep::removeFolder(entry.path, entry.kind == Kind::RemovesFolderButService);
    case Kind::RemovesLink:
        return RemovalStep::removeLink(entry.path);
    case Kind::RemovesKeys:
        return RemovalStep::removeKeys(entry.keys);
    case Kind::RemovesSetupCopy:
        return RemovalStep::removeSetupCopy(entry.path);
    default:
        return letGo(entry) ? RemovalStep::Outcome::Done : RemovalStep::Outcome::AtRestart;
    }
}

QSet<int> Journal::settled() const
{
    QSet<int> ids;
    for (const JournalEntry &entry : entries) {
        if (entry.kind == Kind::Undone)
            ids << entry.id << entry.undoneEntry;
    }
    return ids;
}

bool Journal::rollBack()
{
    if (left)
        return false;
    if (committed)
        return commit();
    const QSet<int> done = settled();
    bool restored = true;
    for (int index = entries.size() - 1; index >= 0; --index) {
        const JournalEntry entry = entries.at(index);
        if (done.contains(entry.id))
            continue;
        if (!undo(entry, restored)) {
            SetupLog::write(QStringLiteral("could not undo: ") + entry.description());
            restored = false;
            continue;
        }
        // Undone once: a file put back in place of a created one is never
        // deleted as that. Without room for the mark the rollback goes on:
        // the mark only matters to a rollback that is cut off.
        JournalEntry done = entryOf(Kind::Undone, QString());
        done.undoneEntry = entry.id;
        append(done);
    }
    if (restored)
        close();
    else
        leaveForTheNextStart();
    return restored;
}

bool Journal::commit()
{
    return carryForward() == RemovalStep::Outcome::Done;
}

RemovalStep::Outcome Journal::carryForward()
{
    using Outcome = RemovalStep::Outcome;
    if (!commitPoint())
        return Outcome::Failed;
    const QSet<int> done = settled();
    Outcome outcome = Outcome::Done;
    for (const JournalEntry &entry : entries) {
        // After a step that failed, what it leaves keeps the removal open to another try.
        if (!done.contains(entry.id) && outcome != Outcome::Failed)
            outcome = RemovalStep::worse(outcome, carryOut(entry));
    }
    // A step that failed half-way (the record gone, the entry not) is only
    // finished by the journal: it stays for the next start.
    if (outcome == Outcome::Failed)
        leaveForTheNextStart();
    else
        close();
    return outcome;
}

QString Journal::setAsidePath(const QDateTime &found, int second)
{
    const QString time = found.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return filePath() + QLatin1Char('.') + time
        + (second > 0 ? QLatin1Char('-') + QString::number(second) : QString())
        + QStringLiteral(".damaged");
}

// Nobody waits on a file that no start will ever read: it goes out of the way,
// kept for whoever looks into what wrote it.
Journal::Finished Journal::setAside(const QString &file)
{
    SetupLog::write(QStringLiteral("the journal of an earlier run cannot be read: ") + file);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QString aside = setAsidePath(now);
    for (int second = 1; standsAt(aside); ++second)
        aside = setAsidePath(now, second);
    if (!MoveEntry(file, aside)) {
        SetupLog::write(QStringLiteral("could not set the journal aside"));
        return Finished::Kept;
    }
    SetupLog::write(QStringLiteral("set the journal aside as ") + aside);
    return Finished::SetAside;
}

Journal::Finished Journal::finishUnfinished(const JournalPlaces &places)
{
    const QString file = filePath();
    if (file.isEmpty() || !standsAt(file))
        return Finished::NothingFound;
    const JournalContents contents = JournalContents::parse(
        QFileInfo(file).size() <= largestJournal ? Platform::readPlainFile(file) : QByteArray());
    if (contents.damaged || QFileInfo(file).size() > largestJournal)
        return setAside(file);
    Journal journal;
    journal.entries = contents.entries;
    journal.fileEnd = contents.wholeBytes;
    for (const JournalEntry &entry : contents.entries) {
        journal.nextId = std::max(journal.nextId, entry.id + 1);
        journal.committed = journal.committed || entry.kind == Kind::Committed;
        if (places.admits(entry))
            continue;
        SetupLog::write(QStringLiteral("refused, outside the product's places: ")
                        + entry.description());
        // Neither undone nor let go, by this start or any later one.
        JournalEntry refused = entryOf(Kind::Undone, QString());
        refused.undoneEntry = entry.id;
        journal.entries.append(refused);
    }
    SetupLog::write(QStringLiteral("found an unfinished run's journal with %1 entries")
                        .arg(contents.entries.size()));
    const bool carriedForward = journal.committed;
    // What could not be finished yet is tried again at the next start, and
    // nothing is done over it meanwhile.
    if (carriedForward ? journal.carryForward() == RemovalStep::Outcome::Failed
                       : !journal.rollBack())
        return Finished::Kept;
    SetupLog::write(carriedForward ? QStringLiteral("carried the unfinished run forward")
                                   : QStringLiteral("rolled the unfinished run back"));
    return carriedForward ? Finished::CarriedForward : Finished::RolledBack;
}
