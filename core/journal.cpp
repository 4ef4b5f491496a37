#include "journal.h"
#include "fileoperations.h"
#include "installercommand.h"
#include "productnames.h"
#include "setuplog.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

using Kind = JournalEntry::Kind;

// A journal is a few lines per file of the product: anything far larger is no journal of ours.
const qint64 largestJournal = 64 << 20;

bool standsAt(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// By its folder's listing: on Windows Qt takes any name ending in ".lnk" for
// a shortcut, whether one stands there or not.
bool linkStandsAt(const QString &path)
{
    const QFileInfo link(path);
    return QDir(link.path())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
        .contains(link.fileName(), Qt::CaseInsensitive);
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

bool Journal::append(const JournalEntry &entry)
{
    return appendAll({entry});
}

bool Journal::appendAll(const QVector<JournalEntry> &written)
{
    const QString file = filePath();
    QByteArray lines;
    for (const JournalEntry &entry : written)
        lines += entry.toLine();
    // Its folder stands once the journal holds an entry: checked again before
    // every copy, it cost each file of a deployment its own look-ups.
    if (file.isEmpty() || (entries.isEmpty() && !EnsureFolder(QFileInfo(file).path()))
        || !Platform::appendThrough(file, lines)) {
        SetupLog::write(QStringLiteral("could not write the journal before: ")
                        + written.constFirst().description());
        // A journal that never held anything goes, as after a run.
        if (entries.isEmpty() && QFileInfo(file).size() == 0)
            close();
        return false;
    }
    for (const JournalEntry &entry : written) {
        if (entry.kind != Kind::Undone)
            SetupLog::write(entry.description());
    }
    entries += written;
    return true;
}

// The company folder goes with the journal when nothing else is in it.
void Journal::close()
{
    entries.clear();
    entriesAhead.clear();
    committed = false;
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

QStringList Journal::keptAside() const
{
    const QSet<int> done = settled();
    QStringList kept;
    for (int index = 0; index < entries.size(); ++index) {
        const JournalEntry &entry = entries.at(index);
        if (entry.kind == Kind::MovedAside && !done.contains(index) && standsAt(entry.to))
            kept.append(entry.to);
    }
    return kept;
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

bool Journal::commitPoint()
{
    committed = committed || append(entryOf(Kind::Committed, QString()));
    return committed;
}

bool Journal::undo(const JournalEntry &entry)
{
    switch (entry.kind) {
    case Kind::FileCreated:
        return RemoveFile(entry.path) || !standsAt(entry.path);
    case Kind::LinkCreated:
        return RemoveFile(entry.path) || !linkStandsAt(entry.path);
    case Kind::FolderCreated:
        // A folder that holds anything else by then stays, as it should.
        Platform::removeEmptyFolder(entry.path);
        return true;
    case Kind::MovedAside:
    case Kind::Moved:
        return moveBack(entry.path, entry.to);
    case Kind::LinkRemoved:
        return linkStandsAt(entry.path) || Platform::restoreShellLink(entry.path, entry.savedLink);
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

QSet<int> Journal::settled() const
{
    QSet<int> indexes;
    for (int index = 0; index < entries.size(); ++index) {
        if (entries.at(index).kind == Kind::Undone)
            indexes << index << entries.at(index).undoneEntry;
    }
    return indexes;
}

bool Journal::rollBack()
{
    if (committed)
        return commit();
    const QSet<int> done = settled();
    bool restored = true;
    for (int index = entries.size() - 1; index >= 0; --index) {
        const JournalEntry entry = entries.at(index);
        if (done.contains(index))
            continue;
        if (!undo(entry)) {
            SetupLog::write(QStringLiteral("could not undo: ") + entry.description());
            restored = false;
            continue;
        }
        // Undone once: a file put back in place of a created one is never
        // deleted as that. Without room for the mark the rollback goes on:
        // the mark only matters to a rollback that is cut off.
        JournalEntry done = entryOf(Kind::Undone, QString());
        done.undoneEntry = index;
        append(done);
    }
    if (restored)
        close();
    else {
        entries.clear();
        entriesAhead.clear();
    }
    return restored;
}

bool Journal::commit()
{
    if (!commitPoint())
        return false;
    const QSet<int> done = settled();
    bool gone = true;
    for (int index = 0; index < entries.size(); ++index) {
        if (!done.contains(index))
            gone = letGo(entries.at(index)) && gone;
    }
    close();
    return gone;
}

QString Journal::setAsidePath(const QDateTime &found)
{
    return filePath() + found.toUTC().toString(QStringLiteral("'.'yyyyMMdd-HHmmss'.damaged'"));
}

// Nobody waits on a file that no start will ever read: it goes out of the way,
// kept for whoever looks into what wrote it.
Journal::Finished Journal::setAside(const QString &file)
{
    SetupLog::write(QStringLiteral("the journal of an earlier run cannot be read: ") + file);
    QString aside = setAsidePath(QDateTime::currentDateTimeUtc());
    if (standsAt(aside))
        aside = UnusedNameBeside(aside);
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
    for (int index = 0; index < contents.entries.size(); ++index) {
        const JournalEntry &entry = contents.entries.at(index);
        journal.committed = journal.committed || entry.kind == Kind::Committed;
        if (places.admits(entry))
            continue;
        SetupLog::write(QStringLiteral("refused, outside the product's places: ")
                        + entry.description());
        // Neither undone nor let go, by this start or any later one.
        JournalEntry refused = entryOf(Kind::Undone, QString());
        refused.undoneEntry = index;
        journal.entries.append(refused);
    }
    SetupLog::write(QStringLiteral("found an unfinished run's journal with %1 entries")
                        .arg(contents.entries.size()));
    const bool carriedForward = journal.committed;
    if (carriedForward)
        journal.commit();
    else if (!journal.rollBack())
        return Finished::Kept;
    SetupLog::write(carriedForward ? QStringLiteral("carried the unfinished run forward")
                                   : QStringLiteral("rolled the unfinished run back"));
    return carriedForward ? Finished::CarriedForward : Finished::RolledBack;
}
