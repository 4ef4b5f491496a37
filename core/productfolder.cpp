/*
 * Decides whether a folder is the product's own and may be deleted. isRemovable checks names and
 * links first and then compares real locations, and mayNameInCommand adds the check for quotes.
 */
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
    // The size check leaves a lone "/" as it is.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Compares real locations, so ".." or a linked parent cannot lead outside.
QString realPath(const QString &path)
{
    // canonicalFilePath is empty for a path that does not exist, hence the cleaned absolute path
    // as fallback.
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

bool samePath(const QString &a, const QString &b)
{
    // Two empty paths do not count as the same.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool isLinked(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

bool isRemovable(const QString &folder, const QString &programFiles)
{
    const QString path = withoutTrailingSeparator(WindowsPath::slashed(folder));
    // programFiles() returns an empty string on failure, and then no folder qualifies.
    if (path.isEmpty() || QDir::isRelativePath(path) || programFiles.isEmpty())
        return false;
    const QFileInfo product(path);
    const QFileInfo company(product.path());
    const QStringList companyNames {ProductNames::company, ProductNames::companyWithoutSpace,
                                    ProductNames::legacyCompany};
    if (product.fileName().compare(ProductNames::product, Qt::CaseInsensitive) != 0
        || !companyNames.contains(company.fileName(), Qt::CaseInsensitive) || isLinked(product)
        || isLinked(company))
        return false;
    // With C:/Program Files as programFiles and no links, C:/Program Files/ZQ/Keelview matches,
    // while D:/ZQ/Keelview passes the name checks above but fails here.
    const QString expected = realPath(programFiles) + QLatin1Char('/') + company.fileName()
        + QLatin1Char('/') + product.fileName();
    return samePath(realPath(path), expected);
}

bool mayNameInCommand(const QString &folder, const QString &programFiles)
{
    return !folder.contains(QLatin1Char('"')) && isRemovable(folder, programFiles);
}

QString programFiles()
{
    QString folder;
    if (!Platform::programFilesFolder(&folder))
        return QString();
    return WindowsPath::slashed(folder);
}

} // namespace ProductFolder
