<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>W tej chwili nie można anulować. Proszę czekać...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview nie jest obsługiwany w tym systemie operacyjnym.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Dziękujemy za pobranie %1 Keelview. To oprogramowanie zawiera narzędzia, które pomogą w pełni wykorzystać możliwości dysków SSD %1.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Witamy w instalatorze %1 Keelview. Instalator odinstaluje oprogramowanie %1 Keelview z tego komputera.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Kliknij przycisk Zakończ, aby uruchomić aplikację.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Proszę czekać, trwa instalowanie %1 Keelview na tym komputerze.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Proszę czekać, trwa odinstalowywanie %1 Keelview z tego komputera.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview w wersji</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>został zainstalowany.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview został odinstalowany.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>Nie udało się odinstalować %1 Keelview. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>Nie można teraz zaktualizować %1 Keelview: program, którego nie udało się zamknąć, używa jego plików lub na dysku jest za mało miejsca. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>Nie można odinstalować %1 Keelview, gdy jest uruchomiony. Zamknij %1 Keelview i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Wystąpił następujący błąd</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>Instalacja nie powiodła się. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>Instalacja została anulowana.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Wymagany jest program Internet Explorer w wersji 9.0 lub nowszej. Zainstaluj IE 9.0 lub nowszy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview w wersji %2 jest już zainstalowany.%3Przed zainstalowaniem wersji %4 należy go odinstalować.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview nie obsługuje systemu Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>Do korzystania z %1 Keelview wymagane są uprawnienia administratora.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Trwa inna instalacja programu %1 Keelview. Poczekaj na jej zakończenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Nie można odczytać zapisu wcześniejszej instalacji programu %1 Keelview. Zachowano go dla pomocy technicznej. Uruchom instalację ponownie.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Wybierz język:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Informacje o wersji</translation>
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
        <translation>W systemie wykryto %3 Keelview %1. Instalator %3 Keelview odinstaluje bieżącą wersję i zainstaluje wersję %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Instalator odinstaluje starszą wersję i zainstaluje wersję %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Instalator %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Instalator Brellin Keelview</translation>
    </message>
</context>
</TS>
