/*
 * Turns a processor architecture into the full registry path of the uninstall list, ending in a
 * backslash so that callers append the entry's name directly.
 */
#include "uninstallentry.h"

#include "platform/platform.h"

namespace UninstallEntry {

QString keyPrefix(int processorArchitecture)
{
    switch (processorArchitecture) {
    case Platform::ProcessorArchitecture::X86:
        return QStringLiteral(
            "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    case Platform::ProcessorArchitecture::Ia64:
    case Platform::ProcessorArchitecture::Amd64:
    case Platform::ProcessorArchitecture::Arm64: // runs this 32-bit program as x64 does
        // Names the 32-bit view outright, where 64-bit Windows keeps the entries of 32-bit
        // programs.
        return QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\"
                              "CurrentVersion\\Uninstall\\");
    default:
        return QString();
    }
}

} // namespace UninstallEntry
