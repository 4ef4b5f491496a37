<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Şu anda iptal edilemez. Lütfen bekleyin...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview işletim sisteminizde desteklenmiyor.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>%1 Keelview'i indirdiğiniz için teşekkür ederiz. Bu yazılım, %1 SSD'lerinizden en iyi şekilde yararlanmanıza yardımcı olacak araçlar içerir.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>%1 Keelview Yükleyicisine hoş geldiniz. Yükleyici, %1 Keelview yazılımını bilgisayarınızdan kaldıracak.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Uygulamayı çalıştırmak için Bitir düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>%1 Keelview bilgisayarınıza yüklenirken lütfen bekleyin.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>%1 Keelview bilgisayarınızdan kaldırılırken lütfen bekleyin.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview sürüm</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>başarıyla yüklendi.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview başarıyla kaldırıldı.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>%1 Keelview kaldırılamadı. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>%1 Keelview şu anda güncellenemiyor: kapatılamayan bir program dosyalarını kullanıyor veya diskte yeterli alan yok. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>%1 Keelview çalışırken kaldırılamaz. Lütfen %1 Keelview uygulamasını kapatıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Aşağıdaki hata oluştu</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>Yükleme başarısız oldu. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>Yükleme iptal edildi.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Internet Explorer 9.0 veya üzeri bir sürümün yüklü olması gerekir. Lütfen IE 9.0 veya üzerini yükleyip tekrar deneyin.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview sürüm %2 zaten yüklü.%3Sürüm %4 yüklenmeden önce yüklü sürümü kaldırmanız gerekir.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview, Windows Server'ı desteklemez.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>%1 Keelview'i kullanmak için yönetici haklarına sahip olmanız gerekir.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Başka bir %1 Keelview kurulumu çalışıyor. Lütfen tamamlanmasını bekleyin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Önceki bir %1 Keelview kurulumunun kaydı okunamadı. Kayıt destek için saklandı. Lütfen kurulumu yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Dil seçin:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Sürüm notları</translation>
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
        <translation>Bu sistemde %3 Keelview %1 algılandı. %3 Keelview yükleyicisi mevcut sürümü kaldıracak ve %2 sürümünü yükleyecek </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Yükleyici eski sürümü kaldıracak ve %1 sürümünü yükleyecek</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>%1 Keelview Kurulumu</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Brellin Keelview Kurulumu</translation>
    </message>
</context>
</TS>
