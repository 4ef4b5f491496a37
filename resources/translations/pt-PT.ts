<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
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
        <translation>Concluir</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Não é possível cancelar neste momento. Aguarde...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>O Brellin Keelview não é suportado pelo seu sistema operativo.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Obrigado por ter transferido o %1 Keelview. Este software inclui ferramentas que o ajudam a tirar o máximo partido dos seus SSD %1.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Bem-vindo ao instalador do %1 Keelview. O instalador irá remover o software %1 Keelview do seu computador.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Clique no botão Concluir para executar a aplicação.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Aguarde enquanto o %1 Keelview é instalado no seu computador.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Aguarde enquanto o %1 Keelview é desinstalado do seu computador.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>O %1 Keelview versão</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>foi instalado com êxito.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>O %1 Keelview foi desinstalado com êxito.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>Não foi possível remover o %1 Keelview. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>Não é possível atualizar o %1 Keelview agora: um programa que não foi possível fechar está a utilizar os seus ficheiros, ou o disco tem pouco espaço. Nada foi alterado.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>Não é possível remover o %1 Keelview enquanto está em execução. Feche o %1 Keelview e tente novamente.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Ocorreu a seguinte falha</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>A instalação falhou. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>A instalação foi cancelada.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>É necessário ter instalado o Internet Explorer versão 9.0 ou superior. Instale o IE 9.0 ou superior e tente novamente.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview versão %2 já está instalado.%3Tem de desinstalá-lo antes de poder instalar a versão %4.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>O %1 Keelview não suporta o Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>Necessita de direitos de administrador para utilizar o %1 Keelview.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Está em curso outra instalação do %1 Keelview. Aguarde até que termine e tente novamente.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Não foi possível ler o registo de uma instalação anterior do %1 Keelview. Foi guardado para o suporte. Execute a instalação novamente.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Escolher idioma:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Ver notas de versão</translation>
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
        <translation>Foi detetado o %3 Keelview %1 neste sistema. O instalador do %3 Keelview irá desinstalar a versão atual e instalar a versão %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>O instalador irá desinstalar a versão anterior e instalar a versão %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Instalação do %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Instalação do Brellin Keelview</translation>
    </message>
</context>
</TS>
