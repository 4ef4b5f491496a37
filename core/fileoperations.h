#pragma once

#include <QString>

// Small file operations shared by the install and uninstall sequences.
bool CopyWritable(const QString &source, const QString &destination);
bool RemoveFile(const QString &path);
bool PathExists(const QString &path);
bool EnsureFolder(const QString &path);
qint64 FolderSize(const QString &path);
