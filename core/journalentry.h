#pragma once

#include "savedkey.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// One change of a run as the journal keeps it on the disk: what kind of
// change and what it names, never code, so that a later process can undo it
// or let go of what it kept.
struct JournalEntry
{
    enum class Kind {
        FileCreated,
        FolderCreated,
        // Renamed to a name of its own beside it, deleted once the run completes.
        MovedAside,
        Moved,
        LinkCreated,
        LinkRemoved,
        KeysSaved,
        ServiceInstalled,
        ServiceRemoved,
        // The company folder, to go with the older version when nothing else is in it.
        CompanyFolderLeft,
        // The commit point: nothing before it is undone from here on.
        Committed,
        // The entry whose id is undoneEntry has been undone.
        Undone,
        // What a committed removal still has to delete, each in the order it
        // goes: the folder but its setup copy (and the service's files it
        // keeps), the keys of the record and then the entry, the links, and
        // last the setup copy that the entry starts.
        RemovesFolder,
        RemovesFolderButService,
        RemovesLink,
        RemovesKeys,
        RemovesSetupCopy,
    };

    Kind kind = Kind::FileCreated;
    // The file, folder, link or service package; for a move, where it stood.
    QString path;
    QString to;
    QByteArray savedLink;
    QVector<SavedKey> keys;
    int undoneEntry = -1;
    // Its own for the whole journal, so that a mark names the entry it
    // settles whatever lines come before it.
    int id = -1;

    // One line, ending in a line feed, that carries a check of its own bytes.
    QByteArray toLine() const;
    // Nothing for a line that is not a whole, well-formed entry whose check holds.
    static std::optional<JournalEntry> fromLine(const QByteArray &line);
    // What a line of either format says, without its id.
    static std::optional<JournalEntry> fromObject(const QJsonObject &object);
    // A text for the log.
    QString description() const;
};

// Where a journal's entries may lead: below the company folders under the
// program-files folder only the product folder and the names that stand
// aside for it, the product's links and the product's own registry keys.
struct JournalPlaces
{
    QString programFiles; // "/" separators
    QStringList linkFiles;
    QStringList registryKeys;

    // With the prefix of the uninstall entries' keys on this system.
    static JournalPlaces ofThisSystem(const QString &uninstallKeyPrefix);
    bool admits(const JournalEntry &entry) const;
    // companyFolderToo: the company's folder itself, not only what lies in it.
    bool admitsPath(const QString &path, bool companyFolderToo = true) const;
};

// What a journal file holds: its whole entries; a torn last line, which a
// cut-off write leaves, is not one. A journal starts with a line that names
// its format; one without it is of the format before, whose lines carry no
// check and whose entries are named by their position.
struct JournalContents
{
    QVector<JournalEntry> entries;
    // A line before the last that is no entry, or a format this setup does
    // not know: the file is not a journal it can finish.
    bool damaged = false;
    // Where the last whole line ends: what lies beyond is cut off before the
    // next line is written, so that none ever follows a torn one.
    qint64 wholeBytes = 0;
    // False for a journal of the format before.
    bool checked = true;

    // The first line of every journal.
    static QByteArray header();
    static JournalContents parse(const QByteArray &bytes);
};
