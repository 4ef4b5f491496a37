<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Annuleren is op dit moment niet mogelijk. Even geduld...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview wordt niet ondersteund op uw besturingssysteem.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Bedankt voor het downloaden van %1 Keelview. Deze software bevat hulpprogramma's waarmee u het maximale uit uw %1 SSD's haalt.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Welkom bij het installatieprogramma van %1 Keelview. Het installatieprogramma verwijdert de software %1 Keelview van uw computer.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Klik op de knop Voltooien om de toepassing te starten.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Een ogenblik geduld. %1 Keelview wordt op uw computer geïnstalleerd.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Een ogenblik geduld. %1 Keelview wordt van uw computer verwijderd.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview versie</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>is met succes geïnstalleerd.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview is met succes verwijderd.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>Het verwijderen van %1 Keelview is mislukt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>%1 Keelview kan nu niet worden bijgewerkt: een programma dat niet kon worden gesloten gebruikt de bestanden, of er is te weinig schijfruimte. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>%1 Keelview kan niet worden verwijderd terwijl het actief is. Sluit %1 Keelview en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>De volgende fout is opgetreden</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>De installatie is mislukt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>De installatie is geannuleerd.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Internet Explorer versie 9.0 of hoger moet zijn geïnstalleerd. Installeer IE 9.0 of hoger en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview versie %2 is al geïnstalleerd.%3U moet deze versie verwijderen voordat u versie %4 kunt installeren.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview ondersteunt Windows Server niet.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>U hebt beheerdersrechten nodig om %1 Keelview te gebruiken.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Er wordt al een andere installatie van %1 Keelview uitgevoerd. Wacht tot deze klaar is en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Het verslag van een eerdere installatie van %1 Keelview kon niet worden gelezen. Het is bewaard voor de ondersteuning. Voer de installatie opnieuw uit.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Taal selecteren:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Releaseopmerkingen</translation>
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
        <translation>%3 Keelview %1 is op dit systeem gevonden. Het installatieprogramma van %3 Keelview verwijdert de huidige versie en installeert versie %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Het installatieprogramma verwijdert de oudere versie en installeert versie %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Installatie van %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Installatie van Brellin Keelview</translation>
    </message>
</context>
</TS>
