#pragma once

#include <QString>
#include <QStringList>

// Small file operations shared by the install and uninstall sequences.
bool CopyWritable(const QString &source, const QString &destination);
bool RemoveFile(const QString &path);
bool PathExists(const QString &path);
// With created given, the folders it made are appended to it, outermost first.
bool EnsureFolder(const QString &path, QStringList *created = nullptr);
qint64 FolderSize(const QString &path);
