#pragma once

#include "journalentry.h"
#include "removalstep.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What a plain removal deletes once it is committed.
struct RemovalPlan
{
    QString productFolder; // empty where the recorded folder is none of the product's
    bool keepsService = false;
    QStringList links;
    QVector<SavedKey> records;
    QVector<SavedKey> entries;
};

// What a run changes on the machine, written to a file and flushed to the
// disk before each change is made, so that whatever instant the run is cut
// off at, the next start can finish it. Until the commit point a failed or
// cut-off run is undone, the last change first; after it the run is carried
// forward: what it kept aside goes. One journal spans an upgrade's removal
// and installation, so that a failed installation gives the older version
// back. The file lives beside the product folder, where only administrators
// write, and is gone once its run has ended either way.
class Journal
{
public:
    // What a start found of an earlier run and did with it: Kept while
    // something of it is in use, SetAside for a journal that cannot be read,
    // which is moved out of the way under a name of its own.
    enum class Finished { NothingFound, RolledBack, CarriedForward, Kept, SetAside };

    // The journal file, in the company folder under the program-files folder.
    static QString filePath();
    // The room the journal of a deployment of so many files takes at most.
    static qint64 roomFor(int files);

    // Each of these writes its entry before it changes anything, and changes
    // nothing when the entry cannot be written.
    bool fileCreated(const QString &path, const std::function<bool()> &create);
    // Outermost first, as EnsureFolder lists them.
    bool ensureFolder(const QString &path);
    // Writes the entries of the folders and files a step is about to make with
    // one flush to the disk, each change still after its entry: a deployment
    // flushed once per file took twice as long. Files that stand already are
    // left to fileCreated, after what keeps them aside.
    bool willMake(const QStringList &folders, const QStringList &files);
    // Its entry is written and it is not made yet: nothing stands there.
    bool madeAhead(const QString &path) const;
    // Renames the file or folder at path to an unused name beside it, to be
    // put back by the undo and deleted when the run completes. The name it has
    // now; empty when it cannot be moved (in use, or on another volume).
    QString moveAside(const QString &path);
    // Moves an entry, to be moved back by the undo; false when it cannot.
    bool move(const QString &from, const QString &to);
    bool linkCreated(const QString &linkFile, const std::function<bool()> &create);
    bool linkRemoved(const QString &linkFile, const QByteArray &saved);
    bool keysSaved(const QVector<SavedKey> &keys);
    bool serviceInstalled(const QString &package);
    bool serviceRemoved(const QString &package);
    // The company folder, to go once the older version set aside in it has.
    bool companyFolderLeft(const QString &companyFolder, const QString &aside);
    // From here on the run is carried forward, never undone. False when the
    // mark could not be written: the run is then to be rolled back.
    bool commitPoint();
    // A removal's steps and its commit point, written with one flush: from
    // then on the removal goes on to its end, whichever start carries it out.
    // At no instant does the entry name a setup copy that is gone while
    // anything else of the product stands.
    bool removalPlanned(const RemovalPlan &plan);

    // Undoes every change, the last first; false when anything could not be
    // put back: the file then stays for the next start to finish.
    bool rollBack();
    // Lets go of what the changes kept, in the order they were made; false
    // when some of it waits for the next restart.
    bool commit();
    // The same, told apart as a removal needs it: Failed when a step stays
    // undone for good, which leaves the steps after it undone too.
    RemovalStep::Outcome carryForward();

    // Finishes the journal an earlier run left, entries outside places refused.
    static Finished finishUnfinished(const JournalPlaces &places);
    // Where an unreadable journal found at the given time is kept for support;
    // the second one found within the same second is numbered.
    static QString setAsidePath(const QDateTime &found, int second = 0);

private:
    bool append(const JournalEntry &entry);
    bool appendAll(QVector<JournalEntry> written);
    void close();
    // The run's journal as it stood before anything was written.
    void forget();
    void leaveForTheNextStart();
    // restoredSoFar: every later change of the run has been undone.
    static bool undo(const JournalEntry &entry, bool restoredSoFar);
    static bool letGo(const JournalEntry &entry);
    static RemovalStep::Outcome carryOut(const JournalEntry &entry);
    static Finished setAside(const QString &file);
    QStringList filesMade() const;
    // The entries undone or refused, and the marks that say so.
    QSet<int> settled() const;

    QVector<JournalEntry> entries;
    QSet<QString> entriesAhead;
    bool committed = false;
    int nextId = 0;
    // What could not be finished stays in the file for the next start.
    bool left = false;
    // Where its last line that is known whole ends in the file.
    qint64 fileEnd = 0;
};
