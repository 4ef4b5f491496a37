<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>지금은 취소할 수 없습니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview는 사용 중인 운영 체제를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>%1 Keelview를 다운로드해 주셔서 감사합니다. 이 소프트웨어에는 %1 SSD를 최대한 활용하는 데 도움이 되는 도구가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>%1 Keelview 설치 프로그램에 오신 것을 환영합니다. 설치 프로그램이 컴퓨터에서 %1 Keelview 소프트웨어를 제거합니다.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>애플리케이션을 실행하려면 [마침] 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>%1 Keelview를 컴퓨터에 설치하는 동안 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>%1 Keelview를 컴퓨터에서 제거하는 동안 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview 버전</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>설치가 완료되었습니다.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview 제거가 완료되었습니다.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>%1 Keelview를 제거하지 못했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>지금은 %1 Keelview를 업그레이드할 수 없습니다. 종료할 수 없는 프로그램이 파일을 사용 중이거나 디스크 공간이 부족합니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>%1 Keelview가 실행 중이므로 제거할 수 없습니다. %1 Keelview를 닫은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>다음 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>설치하지 못했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>설치가 취소되었습니다.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Internet Explorer 9.0 이상이 설치되어 있어야 합니다. IE 9.0 이상을 설치한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview 버전 %2이(가) 이미 설치되어 있습니다.%3버전 %4을(를) 설치하려면 먼저 설치된 버전을 제거해야 합니다.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview는 Windows Server를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>%1 Keelview를 사용하려면 관리자 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>다른 %1 Keelview 설치 프로그램이 실행 중입니다. 완료될 때까지 기다린 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>이전 %1 Keelview 설치 기록을 읽을 수 없습니다. 이 기록은 지원을 위해 보관되었습니다. 설치 프로그램을 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>언어 선택:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>릴리스 정보 보기</translation>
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
        <translation>이 시스템에서 %3 Keelview %1이(가) 발견되었습니다. %3 Keelview 설치 프로그램이 현재 버전을 제거하고 버전 %2을(를) 설치합니다 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>설치 프로그램이 이전 버전을 제거하고 버전 %1을(를) 설치합니다</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>%1 Keelview 설치</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Brellin Keelview 설치</translation>
    </message>
</context>
</TS>
