#pragma once

// The elevated program acts only on files it reaches without a link: opening a
// symbolic link, or a file that other names also lead to (a hard link), would
// let whoever made the link choose the file.
namespace PlainFile {

// The name in the folder parent (AT_FDCWD: a path) opened with flags, when it is
// a regular file with no other name and not a link; -1 otherwise.
int open(int parent, const char *name, int flags);

} // namespace PlainFile
