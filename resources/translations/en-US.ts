<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>You cannot cancel at this time. Please wait...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview is not supported on your operating system.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Thank you for downloading the %1 Keelview. This software includes tools that can help you to get the most out of your %1 SSD(s).</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Welcome to the %1 Keelview Installer. The Installer will remove the %1 Keelview software from your computer.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Click on the Finish button to run the application.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Please wait while the %1 Keelview is being installed on your computer.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Please wait while the %1 Keelview is being uninstalled from your computer.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview version</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>was successfully installed.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview was successfully uninstalled.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>Failed removing the %1 Keelview. Please try again later.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>%1 Keelview cannot be upgraded now: a program that could not be closed is using its files, or the disk has too little space. Nothing was changed.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>Unable to remove the %1 Keelview while it is running. Please close the %1 Keelview and try again.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>The following failure occured</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>The Installation failed. Please try again later.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>The installation was cancelled.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Internet Explorer version 9.0 or higher must be installed. Please install IE 9.0 or higher and try again.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>%3 Keelview version %2 is already installed. %3 You must uninstall it before you can install version %4.</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>The %1 Keelview does not support Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>You need to have Administrative rights to use the %1 Keelview.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Another %1 Keelview setup is running. Please wait until it has finished, then try again.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>The record of an earlier %1 Keelview setup could not be read. It has been kept for support. Please run the setup again.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Select Language:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>View Release Notes</translation>
    </message>
    <message>
        <source>IDS_LANG_ENGLISH</source>
        <translation>English</translation>
    </message>
    <message>
        <source>IDS_LANG_FRENCH</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>IDS_LANG_SPANISH</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>IDS_LANG_ITALIAN</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>IDS_LANG_GERMAN</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>IDS_LANG_PORTUGUESE</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>IDS_LANG_TURKISH</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>IDS_LANG_RUSSIAN</source>
        <translation>Pусский</translation>
    </message>
    <message>
        <source>IDS_LANG_POLISH</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>IDS_LANG_DANISH</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>IDS_LANG_DUTCH</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>IDS_LANG_CZECH</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>IDS_LANG_SWEDISH</source>
        <translation>Svenskt</translation>
    </message>
    <message>
        <source>IDS_LANG_JAPANESE</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>IDS_LANG_KOREAN</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>IDS_LANG_CHINESE_SIMPLIFIED</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>IDS_LANG_CHINESE_TRADITIONAL</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_INSTALLED</source>
        <translation>%3 Keelview %1 has been detected on this system. The %3 Keelview installer will uninstall the current version and install version %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>The installer will uninstall older version and install version %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>%1 Keelview Setup</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Brellin Keelview Setup</translation>
    </message>
</context>
</TS>
