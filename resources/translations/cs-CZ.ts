<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>Instalovat</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Nezdařilo se</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Operaci nyní nelze zrušit. Čekejte prosím...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview není ve vašem operačním systému podporován.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Děkujeme, že jste si stáhli %1 Keelview. Tento software obsahuje nástroje, které vám pomohou naplno využít vaše disky SSD %1.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Vítá vás instalační program %1 Keelview. Instalační program odebere software %1 Keelview z vašeho počítače.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Aplikaci spustíte kliknutím na tlačítko Dokončit.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Počkejte prosím, než se %1 Keelview nainstaluje do vašeho počítače.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Počkejte prosím, než bude %1 Keelview odebrán z vašeho počítače.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview verze</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>byl úspěšně nainstalován.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview byl úspěšně odebrán.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>%1 Keelview se nepodařilo odebrat. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>%1 Keelview nyní nelze aktualizovat: jeho soubory používá program, který se nepodařilo ukončit, nebo je na disku málo místa. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>%1 Keelview nelze odebrat, dokud je spuštěn. Ukončete prosím %1 Keelview a zkuste to znovu.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Došlo k následující chybě</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>Instalace se nezdařila. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>Instalace byla zrušena.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Musí být nainstalován Internet Explorer verze 9.0 nebo novější. Nainstalujte prosím IE 9.0 nebo novější a zkuste to znovu.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview verze %2 je již nainstalován.%3Než budete moci nainstalovat verzi %4, musíte jej odebrat.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview nepodporuje Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>K používání %1 Keelview potřebujete oprávnění správce.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Probíhá jiná instalace aplikace %1 Keelview. Počkejte na její dokončení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Záznam o dřívější instalaci aplikace %1 Keelview nelze přečíst. Byl uschován pro podporu. Spusťte instalaci znovu.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Vyberte jazyk:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Poznámky k verzi</translation>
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
        <translation>V tomto systému byl nalezen %3 Keelview %1. Instalační program %3 Keelview odebere aktuální verzi a nainstaluje verzi %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Instalační program odebere starší verzi a nainstaluje verzi %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Instalace %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Instalace Brellin Keelview</translation>
    </message>
</context>
</TS>
