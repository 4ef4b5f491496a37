<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Der Vorgang kann jetzt nicht abgebrochen werden. Bitte warten...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview wird auf Ihrem Betriebssystem nicht unterstützt.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Vielen Dank, dass Sie %1 Keelview heruntergeladen haben. Diese Software enthält Tools, mit denen Sie das Beste aus Ihren %1 SSDs herausholen.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Willkommen beim Installationsprogramm von %1 Keelview. Das Installationsprogramm entfernt die Software %1 Keelview von Ihrem Computer.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Klicken Sie auf „Fertig“, um die Anwendung zu starten.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Bitte warten Sie, während %1 Keelview auf Ihrem Computer installiert wird.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Bitte warten Sie, während %1 Keelview von Ihrem Computer entfernt wird.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview Version</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>ist erfolgreich installiert.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview wurde erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>%1 Keelview konnte nicht entfernt werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>%1 Keelview kann jetzt nicht aktualisiert werden: Ein Programm, das nicht beendet werden konnte, verwendet seine Dateien, oder auf dem Datenträger ist zu wenig Platz. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>%1 Keelview kann nicht entfernt werden, solange es ausgeführt wird. Bitte schließen Sie %1 Keelview und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Folgender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>Die Installation ist fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>Die Installation wurde abgebrochen.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Internet Explorer ab Version 9.0 muss installiert sein. Bitte installieren Sie IE 9.0 oder höher und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview Version %2 ist bereits installiert.%3Sie müssen diese Version entfernen, bevor Sie Version %4 installieren können.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview unterstützt Windows Server nicht.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>Sie benötigen Administratorrechte, um %1 Keelview zu verwenden.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Ein anderes Setup von %1 Keelview wird bereits ausgeführt. Bitte warten Sie, bis es abgeschlossen ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Die Aufzeichnung eines früheren Setups von %1 Keelview konnte nicht gelesen werden. Sie wurde für den Support aufbewahrt. Bitte führen Sie das Setup erneut aus.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Sprache wählen:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Versionshinweise</translation>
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
        <translation>%3 Keelview %1 wurde auf diesem System gefunden. Das Installationsprogramm von %3 Keelview entfernt die aktuelle Version und installiert Version %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Das Installationsprogramm entfernt die ältere Version und installiert Version %1</translation>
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
