#include "languagelist.h"
#include "textcatalog.h"

#include <array>
#include <utility>

LanguageList buildLanguageList(const TextCatalog &catalog)
{
    static const std::array<std::pair<QString TextCatalog::*, const char *>, 17> languages {{
        {&TextCatalog::IDS_LANG_CZECH, "cs-CZ"},
        {&TextCatalog::IDS_LANG_DANISH, "da-DK"},
        {&TextCatalog::IDS_LANG_DUTCH, "nl-NL"},
        {&TextCatalog::IDS_LANG_ENGLISH, "en-US"},
        {&TextCatalog::IDS_LANG_FRENCH, "fr-FR"},
        {&TextCatalog::IDS_LANG_GERMAN, "de-DE"},
        {&TextCatalog::IDS_LANG_ITALIAN, "it-IT"},
        {&TextCatalog::IDS_LANG_JAPANESE, "ja-JP"},
        {&TextCatalog::IDS_LANG_KOREAN, "ko-KR"},
        {&TextCatalog::IDS_LANG_POLISH, "pl-PL"},
        {&TextCatalog::IDS_LANG_PORTUGUESE, "pt-PT"},
        {&TextCatalog::IDS_LANG_RUSSIAN, "ru-RU"},
        {&TextCatalog::IDS_LANG_CHINESE_SIMPLIFIED, "zh-CHS"},
        {&TextCatalog::IDS_LANG_SPANISH, "es-ES"},
        {&TextCatalog::IDS_LANG_SWEDISH, "sv-SE"},
        {&TextCatalog::IDS_LANG_CHINESE_TRADITIONAL, "zh-CHT"},
        {&TextCatalog::IDS_LANG_TURKISH, "tr-TR"},
    }};
    LanguageList list;
    for (const auto &[name, culture] : languages)
        list.append({catalog.*name, QString::fromLatin1(culture)});
    return list;
}
