#pragma once

#include <QString>

// Where the setup may delete folders. The install folder comes from a record
// that an unprivileged user can write, while removal runs elevated: only the
// product's own folder inside the program-files folder qualifies.
class QFileInfo;

namespace ProductFolder {

// Links and junctions would lead a deletion somewhere else.
bool isLinked(const QFileInfo &info);

// An absolute, real (not linked) folder named "Keelview" inside programFiles.
bool isRemovable(const QString &folder, const QString &programFiles);
// The company folder above a removable product folder, by one of its names.
bool isRemovableCompanyFolder(const QString &folder, const QString &programFiles);
// The system's program-files folder with "/" separators, or empty.
QString programFiles();

} // namespace ProductFolder
