<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>確定</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>解除安裝</translation>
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
        <translation>失敗</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>目前無法取消，請稍候...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>您的作業系統不支援 Brellin Keelview。</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>感謝您下載 %1 Keelview。本軟體包含多種工具，可協助您充分發揮 %1 SSD 的效能。</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>歡迎使用 %1 Keelview 安裝程式。安裝程式將從您的電腦解除安裝 %1 Keelview 軟體。</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>請按一下「完成」按鈕以執行應用程式。</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>正在您的電腦上安裝 %1 Keelview，請稍候。</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>正在從您的電腦解除安裝 %1 Keelview，請稍候。</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview 版本</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>已成功安裝。</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview 已成功解除安裝。</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>無法解除安裝 %1 Keelview。請稍後再試。</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>目前無法升級 %1 Keelview：無法關閉的程式正在使用其檔案，或磁碟空間不足。未進行任何變更。</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>%1 Keelview 正在執行，無法解除安裝。請關閉 %1 Keelview 後再試一次。</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>發生下列錯誤</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>安裝失敗。請稍後再試。</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>安裝已取消。</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>必須安裝 Internet Explorer 9.0 或更新版本。請安裝 IE 9.0 或更新版本後再試一次。</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview 版本 %2 已安裝。%3您必須先解除安裝該版本，才能安裝版本 %4。%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview 不支援 Windows Server。</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>您需要系統管理員權限才能使用 %1 Keelview。</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>另一個 %1 Keelview 安裝程式正在執行。請等待其完成後再試一次。</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>無法讀取先前的 %1 Keelview 安裝記錄。該記錄已保留以供技術支援使用。請重新執行安裝程式。</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>選擇語言：</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>檢視版本資訊</translation>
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
        <translation>在此系統上偵測到 %3 Keelview %1。%3 Keelview 安裝程式將解除安裝目前版本並安裝版本 %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>安裝程式將解除安裝舊版本並安裝版本 %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>%1 Keelview 安裝程式</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Brellin Keelview 安裝程式</translation>
    </message>
</context>
</TS>
