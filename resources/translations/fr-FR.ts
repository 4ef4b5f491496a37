<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>Non</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Impossible d'annuler pour le moment. Veuillez patienter...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview n'est pas pris en charge par votre système d'exploitation.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Merci d'avoir téléchargé %1 Keelview. Ce logiciel comprend des outils qui vous aideront à tirer le meilleur parti de vos SSD %1.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Bienvenue dans le programme d'installation de %1 Keelview. Il va désinstaller le logiciel %1 Keelview de votre ordinateur.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Cliquez sur le bouton Terminer pour lancer l'application.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Veuillez patienter pendant l'installation de %1 Keelview sur votre ordinateur.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Veuillez patienter pendant la désinstallation de %1 Keelview de votre ordinateur.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview version</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>a été installé avec succès.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview a été désinstallé avec succès.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>Échec de la désinstallation de %1 Keelview. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>Impossible de mettre à jour %1 Keelview pour le moment : un programme qui n'a pas pu être fermé utilise ses fichiers, ou l'espace disque est insuffisant. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>Impossible de désinstaller %1 Keelview pendant son exécution. Veuillez fermer %1 Keelview et réessayer.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>L'erreur suivante s'est produite</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>L'installation a échoué. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>L'installation a été annulée.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Internet Explorer version 9.0 ou ultérieure doit être installé. Veuillez installer IE 9.0 ou une version ultérieure, puis réessayer.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview version %2 est déjà installé.%3Vous devez le désinstaller avant de pouvoir installer la version %4.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview ne prend pas en charge Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>Vous devez disposer des droits d'administrateur pour utiliser %1 Keelview.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Une autre installation de %1 Keelview est en cours. Veuillez attendre qu'elle soit terminée, puis réessayez.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Le journal d'une installation précédente de %1 Keelview n'a pas pu être lu. Il a été conservé pour le support. Veuillez relancer l'installation.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Notes de version</translation>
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
        <translation>%3 Keelview %1 a été détecté sur ce système. Le programme d'installation de %3 Keelview va désinstaller la version actuelle et installer la version %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Le programme d'installation va désinstaller l'ancienne version et installer la version %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Installation de %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Installation de Brellin Keelview</translation>
    </message>
</context>
</TS>
