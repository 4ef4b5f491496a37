<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Sì</translation>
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
        <translation>Installa</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Vers.</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Impossibile annullare in questo momento. Attendere...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview non è supportato dal sistema operativo in uso.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Grazie per aver scaricato %1 Keelview. Questo software include strumenti che aiutano a ottenere il massimo dalle unità SSD %1.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Benvenuti nel programma di installazione di %1 Keelview. Il programma di installazione rimuoverà il software %1 Keelview dal computer.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Fare clic sul pulsante Fine per avviare l'applicazione.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Attendere mentre %1 Keelview viene installato nel computer.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Attendere mentre %1 Keelview viene disinstallato dal computer.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview versione</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>è stato installato.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview è stato disinstallato correttamente.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>Impossibile rimuovere %1 Keelview. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>Impossibile aggiornare %1 Keelview ora: un programma che non è stato possibile chiudere sta usando i suoi file, oppure lo spazio su disco è insufficiente. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>Impossibile rimuovere %1 Keelview mentre è in esecuzione. Chiudere %1 Keelview e riprovare.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Si è verificato il seguente errore</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>Installazione non riuscita. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>L'installazione è stata annullata.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>È necessario che sia installato Internet Explorer versione 9.0 o successiva. Installare IE 9.0 o versione successiva e riprovare.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview versione %2 è già installato.%3È necessario disinstallarlo prima di poter installare la versione %4.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview non supporta Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>Per utilizzare %1 Keelview sono necessari i diritti di amministratore.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>È in corso un'altra installazione di %1 Keelview. Attendere il completamento e riprovare.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Impossibile leggere il registro di un'installazione precedente di %1 Keelview. È stato conservato per l'assistenza. Eseguire di nuovo l'installazione.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Seleziona lingua:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Note sulla versione</translation>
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
        <translation>%3 Keelview %1 è stato rilevato nel sistema. Il programma di installazione di %3 Keelview disinstallerà la versione corrente e installerà la versione %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Il programma di installazione disinstallerà la versione precedente e installerà la versione %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Installazione di %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Installazione di Brellin Keelview</translation>
    </message>
</context>
</TS>
