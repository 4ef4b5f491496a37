<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>現在はキャンセルできません。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview は、お使いのオペレーティング システムではサポートされていません。</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>%1 Keelview をダウンロードしていただき、ありがとうございます。このソフトウェアには、%1 SSD を最大限に活用するためのツールが含まれています。</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>%1 Keelview インストーラーへようこそ。インストーラーは、%1 Keelview ソフトウェアをコンピューターから削除します。</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>[完了] ボタンをクリックすると、アプリケーションが起動します。</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>%1 Keelview をコンピューターにインストールしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>%1 Keelview をコンピューターから削除しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview バージョン</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>をインストールしました。</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview は正常に削除されました。</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>%1 Keelview を削除できませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>%1 Keelview を今すぐ更新できません。終了できなかったプログラムがファイルを使用しているか、ディスクの空き容量が不足しています。何も変更されていません。</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>%1 Keelview の実行中は削除できません。%1 Keelview を終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>次のエラーが発生しました</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>インストールに失敗しました。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>インストールはキャンセルされました。</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Internet Explorer 9.0 以降がインストールされている必要があります。IE 9.0 以降をインストールしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview %2 は既にインストールされています。%3%4 をインストールするには、先に削除してください。%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview は Windows Server をサポートしていません。</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>%1 Keelview を使用するには管理者権限が必要です。</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>%1 Keelview の別のセットアップが実行中です。完了するまで待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>以前の %1 Keelview セットアップの記録を読み取れませんでした。記録はサポート用に保存されています。もう一度セットアップを実行してください。</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>言語の選択:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>リリース ノートを表示</translation>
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
        <translation>このシステムで %3 Keelview %1 が検出されました。%3 Keelview インストーラーは、現在のバージョンを削除してバージョン %2 をインストールします </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>インストーラーは、古いバージョンを削除してバージョン %1 をインストールします</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>%1 Keelview セットアップ</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Brellin Keelview セットアップ</translation>
    </message>
</context>
</TS>
