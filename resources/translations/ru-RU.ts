<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FENWRIGHT</source>
        <translation>Brellin Keelview</translation>
    </message>
    <message>
        <source>IDS_YES</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>IDS_NO</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IDS_INSTALL</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_FINISH</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>IDS_FAILED</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>IDS_TITLE_ERROR</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>IDS_CANCEL_UPDATE</source>
        <translation>Сейчас отмена невозможна. Подождите...</translation>
    </message>
    <message>
        <source>IDS_OPERATING_SYSTEM</source>
        <translation>Brellin Keelview не поддерживается вашей операционной системой.</translation>
    </message>
    <message>
        <source>IDS_TITLE_INSTALLATION</source>
        <translation>Благодарим за загрузку %1 Keelview. Эта программа содержит инструменты, которые помогут максимально эффективно использовать SSD-накопители %1.</translation>
    </message>
    <message>
        <source>IDS_TITLE_UNINSTALL</source>
        <translation>Вас приветствует программа установки %1 Keelview. Программа установки удалит %1 Keelview с вашего компьютера.</translation>
    </message>
    <message>
        <source>IDS_LAUNCH_TOOLKIT</source>
        <translation>Нажмите «Готово», чтобы запустить приложение.</translation>
    </message>
    <message>
        <source>IDS_INSTALLING_TEXT</source>
        <translation>Подождите, пока %1 Keelview устанавливается на ваш компьютер.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALLING_TEXT</source>
        <translation>Подождите, пока %1 Keelview удаляется с вашего компьютера.</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT1</source>
        <translation>%1 Keelview версии</translation>
    </message>
    <message>
        <source>IDS_INSTALL_END_TEXT2</source>
        <translation>успешно установлен.</translation>
    </message>
    <message>
        <source>IDS_UNINSTALL_END_TEXT</source>
        <translation>%1 Keelview успешно удален.</translation>
    </message>
    <message>
        <source>IDS_FAILED_REMOVING</source>
        <translation>Не удалось удалить %1 Keelview. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>IDS_UPGRADE_BLOCKED</source>
        <translation>Сейчас невозможно обновить %1 Keelview: программа, которую не удалось закрыть, использует его файлы, или на диске недостаточно места. Ничего не изменено.</translation>
    </message>
    <message>
        <source>IDS_UPDATER_RUNNING</source>
        <translation>Невозможно удалить %1 Keelview, пока программа запущена. Закройте %1 Keelview и повторите попытку.</translation>
    </message>
    <message>
        <source>IDS_GENERIC_ERROR</source>
        <translation>Произошла следующая ошибка</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_FAILED</source>
        <translation>Сбой установки. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_CANCELLED</source>
        <translation>Установка отменена.</translation>
    </message>
    <message>
        <source>IDS_SUMMARY_IE_FAILED</source>
        <translation>Требуется Internet Explorer версии 9.0 или выше. Установите IE 9.0 или выше и повторите попытку.</translation>
    </message>
    <message>
        <source>IDS_NEWER_VERSION_INSTALLED</source>
        <translation>Keelview версии %2 уже установлен.%3Перед установкой версии %4 его необходимо удалить.%3</translation>
    </message>
    <message>
        <source>IDS_NOT_SUPPORT_SERVER</source>
        <translation>%1 Keelview не поддерживает Windows Server.</translation>
    </message>
    <message>
        <source>IDS_ERROR_ADMIN_RIGHTS</source>
        <translation>Для использования %1 Keelview требуются права администратора.</translation>
    </message>
    <message>
        <source>IDS_SETUP_RUNNING</source>
        <translation>Уже выполняется другая установка %1 Keelview. Дождитесь её завершения и повторите попытку.</translation>
    </message>
    <message>
        <source>IDS_JOURNAL_SET_ASIDE</source>
        <translation>Не удалось прочитать запись о предыдущей установке %1 Keelview. Она сохранена для службы поддержки. Запустите установку ещё раз.</translation>
    </message>
    <message>
        <source>IDS_SELECT_LANGUAGE</source>
        <translation>Выберите язык:</translation>
    </message>
    <message>
        <source>IDS_VIEW_RELEASE_NOTES</source>
        <translation>Заметки о выпуске</translation>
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
        <translation>В системе обнаружен %3 Keelview %1. Программа установки %3 Keelview удалит текущую версию и установит версию %2 </translation>
    </message>
    <message>
        <source>IDS_OLD_VERSION_ACT</source>
        <translation>Программа установки удалит старую версию и установит версию %1</translation>
    </message>
    <message>
        <source>IDS_KEELVIEW_SETUP</source>
        <translation>Установка %1 Keelview</translation>
    </message>
    <message>
        <source>Brellin Keelview Setup</source>
        <translation>Установка Brellin Keelview</translation>
    </message>
</context>
</TS>
