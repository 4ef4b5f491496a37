<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Con errores</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>No es posible cancelar en este momento. Espere, por favor...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview no es compatible con su sistema operativo.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Gracias por descargar %1 Keelview. Este software incluye herramientas que le ayudarán a sacar el máximo partido a sus SSD %1.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Bienvenido al instalador de %1 Keelview. El instalador desinstalará el software %1 Keelview de su equipo.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Haga clic en el botón Finalizar para ejecutar la aplicación.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Espere mientras se instala %1 Keelview en su equipo.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Espere mientras se desinstala %1 Keelview de su equipo.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview versión</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>se ha instalado.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview se ha desinstalado correctamente.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>No se pudo desinstalar %1 Keelview. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>No se puede actualizar %1 Keelview ahora: un programa que no se pudo cerrar está usando sus archivos, o no hay suficiente espacio en el disco. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>No se puede desinstalar %1 Keelview mientras se está ejecutando. Cierre %1 Keelview e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Se ha producido el siguiente error</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>La instalación ha fallado. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>Se ha cancelado la instalación.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Debe estar instalado Internet Explorer versión 9.0 o posterior. Instale IE 9.0 o posterior e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview versión %2 ya está instalado.%3Debe desinstalarlo antes de poder instalar la versión %4.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview no es compatible con Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>Necesita derechos de administrador para usar %1 Keelview.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Se está ejecutando otra instalación de %1 Keelview. Espere a que termine e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>No se pudo leer el registro de una instalación anterior de %1 Keelview. Se ha conservado para el servicio de soporte. Vuelva a ejecutar la instalación.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Elija el idioma:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Notas de la versión</translation>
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
        <translation>Se ha detectado %3 Keelview %1 en este sistema. El instalador de %3 Keelview desinstalará la versión actual e instalará la versión %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>El instalador desinstalará la versión anterior e instalará la versión %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Instalación de %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Instalación de Brellin Keelview</translation>
    </message>
</context>
</TS>
