#pragma once

#include <QString>

// The names by which the system, earlier versions and the installed
// application know the product. Records, links, processes and folders that
// are already out there carry them as they are, the "ZQ" and "Quorvel" names
// of earlier versions included: none of them may change.
namespace ProductNames {

// The company and the product: folder names under the program-files folder,
// registry keys under "Software" and the name shown in the window.
inline const QString company = QStringLiteral("Quor Vel");
inline const QString product = QStringLiteral("Keelview");
inline const QString companyWithoutSpace = QStringLiteral("Quorvel");
inline const QString legacyCompany = QStringLiteral("ZQ");

// Files in the install folder and the processes they run as.
inline const QString applicationFile = QStringLiteral("QuorvelKeelview.exe");
inline const QString legacyApplicationFile = QStringLiteral("ZQKeelview.exe");
inline const QString setupFile = QStringLiteral("QuorvelKeelviewSetup.exe");
inline const QString serviceFile = QStringLiteral("ZQKeelviewService.exe");
inline const QString servicePackage = QStringLiteral("ZQKeelviewServiceSetup.msi");
inline const QString runtimeInstaller = QStringLiteral("vcredist_x86.exe");
inline const QString serviceName = QStringLiteral("ZQ Keelview Service");

// Links: on the desktops, and the current one in the Start menu.
inline const QString link = QStringLiteral("Quor Vel Keelview.lnk");
inline const QString legacyLink = QStringLiteral("ZQ Keelview.lnk");

// The entry in the list of installed programs: its key name and what it shows.
inline const QString entryName = QStringLiteral("Quor Vel Keelview");
inline const QString legacyEntryName = QStringLiteral("ZQ Keelview");
inline const QString publisher = QStringLiteral("Quor Vel Corporation or its affiliates");

} // namespace ProductNames

// Value names of the installation record (below <company>\<product>); the
// uninstall entry's are UninstallEntry's. The application and earlier setups
// read the record by these names, the odd case of "isInstalled" included.
namespace RecordValues {

inline const QString currentVersion = QStringLiteral("CurrentVersion");
inline const QString currentServiceVersion = QStringLiteral("CurrentSrvVersion");
inline const QString legacyServiceVersion = QStringLiteral("ServiceVersion");
inline const QString currentCulture = QStringLiteral("CurrentCulture");
inline const QString isInstalled = QStringLiteral("isInstalled");
inline const QString installPath = QStringLiteral("InstallPath");
inline const QString isCachePolicy = QStringLiteral("IsCachePolicy");
inline const QString startMinimized = QStringLiteral("StartMinimized");
inline const QString startWithWindows = QStringLiteral("StartWithWindows");
inline const QString noDesktopShortcut = QStringLiteral("NoDesktopShortcut");
inline const QString noStartMenuShortcut = QStringLiteral("NoStartMenuShortcut");

} // namespace RecordValues
