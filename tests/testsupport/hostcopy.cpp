/*
 * Takes a host back to a saved state by emptying its root and copying the saved tree in again.
 */
#include "hostcopy.h"

#include <QProcess>

namespace HostCopy {

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    // The "/." copies the folder's contents, hidden ones included, instead of nesting the folder
    // itself inside the target.
    QCOMPARE(QProcess::execute("cp", {"-a", from + "/.", to}), 0);
}

void restore(EndToEnd::Host &host, const QString &copy)
{
    const QDir root(host.fixture.root());
    for (const QFileInfo &entry : root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == "Current" || entry.fileName() == "Temp")
            continue;
        // A link to a folder is removed as a file, since removing it recursively would empty the
        // folder it leads to.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    copyTree(copy, host.fixture.root());
    host.recorder.clear();
}

} // namespace HostCopy
