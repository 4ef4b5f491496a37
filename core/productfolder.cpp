#include "productfolder.h"
#include "productnames.h"
#include "windowspath.h"

#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace ProductFolder {

namespace {

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Compares real locations, so ".." or a linked parent cannot lead outside.
QString realPath(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

bool liesInside(const QString &folder, const QString &parent)
{
    const QString base = realPath(parent);
    return !base.isEmpty()
        && realPath(folder).startsWith(base + QLatin1Char('/'), Qt::CaseInsensitive);
}

bool isNamedFolderInside(const QString &folder, const QString &programFiles,
                         const QStringList &names)
{
    const QString path = withoutTrailingSeparator(WindowsPath::slashed(folder));
    if (path.isEmpty() || QDir::isRelativePath(path) || programFiles.isEmpty())
        return false;
    const QFileInfo info(path);
    return names.contains(info.fileName(), Qt::CaseInsensitive) && !isLinked(info)
        && liesInside(path, programFiles);
}

} // namespace

bool isLinked(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

bool isRemovable(const QString &folder, const QString &programFiles)
{
    return isNamedFolderInside(folder, programFiles, {ProductNames::product});
}

bool isRemovableCompanyFolder(const QString &folder, const QString &programFiles)
{
    return isNamedFolderInside(
        folder, programFiles,
        {ProductNames::company, ProductNames::companyWithoutSpace, ProductNames::legacyCompany});
}

QString programFiles()
{
    QString folder;
    if (!Platform::programFilesFolder(&folder))
        return QString();
    return WindowsPath::slashed(folder);
}

} // namespace ProductFolder
