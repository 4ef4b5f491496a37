#pragma once

#include <QString>

// Where the setup may delete folders. The install folder comes from a record
// that an unprivileged user can write, while removal runs elevated: only the
// product's own folder, in one of the company's folders directly in the
// program-files folder, qualifies.
class QFileInfo;

namespace ProductFolder {

// Links and junctions would lead a deletion somewhere else.
bool isLinked(const QFileInfo &info);

// "<programFiles>/<company>/Keelview" for one of the company's folder names,
// with neither folder a link and no linked folder above them.
bool isRemovable(const QString &folder, const QString &programFiles);
// The same, for a folder that a command line names: it may hold no quote,
// which would end the quoted path and start arguments of its own.
bool mayNameInCommand(const QString &folder, const QString &programFiles);
// The system's program-files folder with "/" separators, or empty.
QString programFiles();

} // namespace ProductFolder
