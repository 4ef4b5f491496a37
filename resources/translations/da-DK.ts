<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Afinstaller</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Udfør</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Du kan ikke annullere lige nu. Vent venligst...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview understøttes ikke af dit operativsystem.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Tak, fordi du har downloadet %1 Keelview. Denne software indeholder værktøjer, der hjælper dig med at få mest muligt ud af dine %1 SSD'er.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Velkommen til installationsprogrammet til %1 Keelview. Installationsprogrammet fjerner softwaren %1 Keelview fra din computer.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Klik på knappen Udfør for at starte programmet.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Vent, mens %1 Keelview installeres på din computer.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Vent, mens %1 Keelview afinstalleres fra din computer.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview version</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>er blevet installeret.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview er blevet afinstalleret.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>%1 Keelview kunne ikke fjernes. Prøv igen senere.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>%1 Keelview kan ikke opdateres nu: et program, der ikke kunne lukkes, bruger filerne, eller der er for lidt plads på disken. Intet blev ændret.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>%1 Keelview kan ikke fjernes, mens programmet kører. Luk %1 Keelview, og prøv igen.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Følgende fejl opstod</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>Installationen mislykkedes. Prøv igen senere.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>Installationen blev annulleret.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Internet Explorer version 9.0 eller nyere skal være installeret. Installer IE 9.0 eller nyere, og prøv igen.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview version %2 er allerede installeret.%3Du skal afinstallere den, før du kan installere version %4.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview understøtter ikke Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>Du skal have administratorrettigheder for at bruge %1 Keelview.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>En anden installation af %1 Keelview kører allerede. Vent, til den er færdig, og prøv derefter igen.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Oplysningerne om en tidligere installation af %1 Keelview kunne ikke læses. De er gemt til support. Kør installationen igen.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Vælg sprog:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Vis udgivelsesnoter</translation>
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
        <translation>%3 Keelview %1 er fundet på dette system. Installationsprogrammet til %3 Keelview afinstallerer den aktuelle version og installerer version %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Installationsprogrammet afinstallerer den ældre version og installerer version %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Installation af %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Installation af Brellin Keelview</translation>
    </message>
</context>
</TS>
