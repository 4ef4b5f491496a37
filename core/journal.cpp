#include "journal.h"
#include "fileoperations.h"
#include "setuplog.h"

#include <QDir>

void Journal::record(const QString &step, std::function<bool()> undo, std::function<bool()> letGo)
{
    SetupLog::write(step);
    changes.append({step, std::move(undo), std::move(letGo)});
}

void Journal::fileCreated(const QString &path)
{
    record(QStringLiteral("created ") + path,
           [path] { return RemoveFile(path) || !PathExists(path); });
}

// A folder that holds anything else by then stays, as it should.
void Journal::foldersCreated(const QStringList &folders)
{
    for (const QString &folder : folders)
        record(QStringLiteral("created folder ") + folder, [folder] {
            QDir().rmdir(folder);
            return true;
        });
}

bool Journal::ensureFolder(const QString &path)
{
    QStringList created;
    const bool made = EnsureFolder(path, &created);
    foldersCreated(created);
    return made;
}

QString Journal::moveAside(const QString &path)
{
    const QString aside = UnusedNameBeside(path);
    if (!MoveEntry(path, aside))
        return QString();
    record(
        QStringLiteral("moved ") + path + QStringLiteral(" to ") + aside,
        [path, aside] { return MoveEntry(aside, path); },
        [aside] { return RemoveWhenPossible(aside); });
    keptPaths.append(aside);
    return aside;
}

bool Journal::move(const QString &from, const QString &to)
{
    if (!MoveEntry(from, to))
        return false;
    record(QStringLiteral("moved ") + from + QStringLiteral(" to ") + to,
           [from, to] { return MoveEntry(to, from); });
    return true;
}

bool Journal::rollBack()
{
    bool restored = true;
    while (!changes.isEmpty()) {
        const Change change = changes.takeLast();
        if (!change.undo()) {
            SetupLog::write(QStringLiteral("could not undo: ") + change.step);
            restored = false;
        }
    }
    keptPaths.clear();
    return restored;
}

bool Journal::commit()
{
    bool gone = true;
    for (const Change &change : qAsConst(changes)) {
        if (change.letGo)
            gone = change.letGo() && gone;
    }
    changes.clear();
    keptPaths.clear();
    return gone;
}
