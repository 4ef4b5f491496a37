#include "uninstallentry.h"

namespace UninstallEntry {

QString keyPrefix(int processorArchitecture)
{
    switch (processorArchitecture) {
    case 0:
        return QStringLiteral(
            "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    case 6:
    case 9:
        return QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\"
                              "CurrentVersion\\Uninstall\\");
    default:
        return QString();
    }
}

} // namespace UninstallEntry
