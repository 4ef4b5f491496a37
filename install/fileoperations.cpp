/*
 * Small file helpers for the setup, built on Qt and Platform, plus a recursive folder size.
 */
#include "fileoperations.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool CopyWritable(const QString &source, const QString &destination)
{
    // QFile::copy never overwrites; an existing destination fails the copy.
    return QFile::copy(source, destination) && Platform::makeWritable(destination);
}

bool RemoveFile(const QString &path)
{
    return Platform::deleteFile(path);
}

// Follows links: a symbolic link whose target is gone counts as absent.
bool PathExists(const QString &path)
{
    return QFile::exists(path);
}

bool EnsureFolder(const QString &path)
{
    return QDir(path).exists() || QDir(path).mkpath(path);
}

qint64 FolderSize(const QString &path)
{
    // A missing folder or a plain file counts as 0 bytes.
    if (!QFileInfo(path).isDir())
        return 0;
    qint64 size = 0;
    // Symbolic links are left out, so the sum never includes what they lead to.
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        size += entry.isDir() ? FolderSize(entry.absoluteFilePath()) : entry.size();
    return size;
}
