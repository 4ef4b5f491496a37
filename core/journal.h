#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What a run changed on the machine, each change with the way to undo it and
// the way to let go of what it kept aside. A failed run replays its changes
// backwards, so the machine is as it was before; a completed run lets go of
// what it kept. One journal spans an upgrade's removal and installation, so
// that a failed installation gives the older version back.
class Journal
{
public:
    // undo is false when it could not put back what stood before; letGo is
    // false when some of it waits for the next restart.
    void record(const QString &step, std::function<bool()> undo, std::function<bool()> letGo = {});
    void fileCreated(const QString &path);
    // Outermost first, as EnsureFolder lists them.
    void foldersCreated(const QStringList &folders);
    // EnsureFolder, with the folders it made recorded.
    bool ensureFolder(const QString &path);
    // Renames the file or folder at path to an unused name beside it, to be
    // put back by the undo and deleted when the run completes. The name it has
    // now; empty when it cannot be moved (in use, or on another volume).
    QString moveAside(const QString &path);
    // What moveAside keeps until the run ends, by the names it has now.
    QStringList keptAside() const { return keptPaths; }
    // Moves an entry, to be moved back by the undo; false when it cannot.
    bool move(const QString &from, const QString &to);

    // Undoes every change, the last first; false when anything could not be
    // put back. The journal is empty afterwards.
    bool rollBack();
    // Lets go of what the changes kept, in the order they were made; false
    // when some of it waits for the next restart.
    bool commit();

private:
    struct Change
    {
        QString step;
        std::function<bool()> undo;
        std::function<bool()> letGo;
    };
    QVector<Change> changes;
    QStringList keptPaths;
};
