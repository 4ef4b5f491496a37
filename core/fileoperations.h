#pragma once

#include <QString>
#include <QStringList>

// Small file operations shared by the install and uninstall sequences.
bool CopyWritable(const QString &source, const QString &destination);
// The archive files (":/...") that the next copies will be, in order: they are
// read and checked ahead. A copy of another file ends the plan.
void PlanArchiveCopies(const QStringList &sources);
bool ArchiveCopyPlannedNext(const QString &source);
void EndArchiveCopies();
// The archive's files are there as the build recorded them (their sizes
// only: the bytes are checked as they are written); a damaged one is logged.
bool ArchiveIntact();
bool RemoveFile(const QString &path);
bool PathExists(const QString &path);
// A file or a link stands at path, which a copy may take the place of; a
// folder is never made way for a file.
bool FileStandsAt(const QString &path);
bool EnsureFolder(const QString &path);
// Its files' bytes, without what is set aside under a name of its own.
qint64 FolderSize(const QString &path);
// The files below a folder, at any depth.
int FileCount(const QString &path);
// Within one volume; false when something stands at the destination.
bool MoveEntry(const QString &from, const QString &to);
// A name beside path that no installation uses and nothing has yet.
QString UnusedNameBeside(const QString &path);
// Deletes a file or folder with everything in it; what cannot go now goes at
// the next restart (then false). Only for names that no installation uses,
// which a new installation before the restart cannot take.
bool RemoveWhenPossible(const QString &path);
