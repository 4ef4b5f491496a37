<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <translation>Installera</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Avinstallera</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Det går inte att avbryta just nu. Vänta...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview stöds inte av ditt operativsystem.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Tack för att du har laddat ned %1 Keelview. Programvaran innehåller verktyg som hjälper dig att få ut mesta möjliga av dina %1 SSD-enheter.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Välkommen till installationsprogrammet för %1 Keelview. Installationsprogrammet tar bort programvaran %1 Keelview från datorn.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Klicka på knappen Slutför för att starta programmet.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Vänta medan %1 Keelview installeras på datorn.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Vänta medan %1 Keelview avinstalleras från datorn.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview version</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>har installerats.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview har avinstallerats.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>Det gick inte att ta bort %1 Keelview. Försök igen senare.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>%1 Keelview kan inte uppdateras nu: ett program som inte kunde stängas använder filerna, eller så finns det för lite utrymme på disken. Ingenting har ändrats.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>Det går inte att ta bort %1 Keelview medan programmet körs. Stäng %1 Keelview och försök igen.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Följande fel inträffade</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>Installationen misslyckades. Försök igen senare.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>Installationen avbröts.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Internet Explorer version 9.0 eller senare måste vara installerat. Installera IE 9.0 eller senare och försök igen.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview version %2 är redan installerat.%3Du måste avinstallera det innan du kan installera version %4.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview stöder inte Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>Du måste ha administratörsbehörighet för att använda %1 Keelview.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>En annan installation av %1 Keelview pågår. Vänta tills den är klar och försök sedan igen.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Uppgifterna om en tidigare installation av %1 Keelview kunde inte läsas. De har sparats för supporten. Kör installationen igen.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Välj språk:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Versionsinformation</translation>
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
        <translation>%3 Keelview %1 har hittats på systemet. Installationsprogrammet för %3 Keelview avinstallerar den aktuella versionen och installerar version %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Installationsprogrammet avinstallerar den äldre versionen och installerar version %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Installation av %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Installation av Brellin Keelview</translation>
    </message>
</context>
</TS>
