<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>当前无法取消，请稍候...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>您的操作系统不支持 Brellin Keelview。</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>感谢您下载 %1 Keelview。本软件包含多种工具，可帮助您充分发挥 %1 SSD 的性能。</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>欢迎使用 %1 Keelview 安装程序。安装程序将从您的计算机中卸载 %1 Keelview 软件。</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>单击“完成”按钮运行应用程序。</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>正在您的计算机上安装 %1 Keelview，请稍候。</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>正在从您的计算机中卸载 %1 Keelview，请稍候。</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview 版本</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>已成功安装。</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview 已成功卸载。</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>卸载 %1 Keelview 失败。请稍后重试。</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>现在无法升级 %1 Keelview：无法关闭的程序正在使用其文件，或磁盘空间不足。未做任何更改。</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>%1 Keelview 正在运行，无法卸载。请关闭 %1 Keelview 后重试。</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>发生以下错误</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>安装失败。请稍后重试。</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>安装已取消。</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>必须安装 Internet Explorer 9.0 或更高版本。请安装 IE 9.0 或更高版本后重试。</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview 版本 %2 已安装。%3您必须先卸载该版本，然后才能安装版本 %4。%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview 不支持 Windows Server。</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>您需要管理员权限才能使用 %1 Keelview。</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>另一个 %1 Keelview 安装程序正在运行。请等待其完成后重试。</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>无法读取之前的 %1 Keelview 安装记录。该记录已保留以供技术支持使用。请重新运行安装程序。</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>选择语言：</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>查看发行说明</translation>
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
        <translation>在此系统上检测到 %3 Keelview %1。%3 Keelview 安装程序将卸载当前版本并安装版本 %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>安装程序将卸载旧版本并安装版本 %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>%1 Keelview 安装程序</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Brellin Keelview 安装程序</translation>
    </message>
</context>
</TS>
