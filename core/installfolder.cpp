#include "installfolder.h"
#include "windowspath.h"

namespace InstallFolder {

QString path(const QString &folder, const QString &name)
{
    if (name.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString windowsPath(const QString &folder, const QString &name)
{
    return WindowsPath::backslashed(path(folder, name));
}

} // namespace InstallFolder
