#include "languagelist.h"
#include "textcatalog.h"

#include <QLocale>

#include <array>

namespace {

struct Language
{
    QString TextCatalog::*name;
    const char *culture;
    QLocale::Language language;
    QLocale::Script script; // AnyScript: every script of the language
};

// In the language box's order.
const std::array<Language, 17> languages {{
    {&TextCatalog::IDS_LANG_CZECH, "cs-CZ", QLocale::Czech, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_DANISH, "da-DK", QLocale::Danish, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_DUTCH, "nl-NL", QLocale::Dutch, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_ENGLISH, "en-US", QLocale::English, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_FRENCH, "fr-FR", QLocale::French, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_GERMAN, "de-DE", QLocale::German, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_ITALIAN, "it-IT", QLocale::Italian, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_JAPANESE, "ja-JP", QLocale::Japanese, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_KOREAN, "ko-KR", QLocale::Korean, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_POLISH, "pl-PL", QLocale::Polish, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_PORTUGUESE, "pt-PT", QLocale::Portuguese, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_RUSSIAN, "ru-RU", QLocale::Russian, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_CHINESE_SIMPLIFIED, "zh-CHS", QLocale::Chinese,
     QLocale::SimplifiedHanScript},
    {&TextCatalog::IDS_LANG_SPANISH, "es-ES", QLocale::Spanish, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_SWEDISH, "sv-SE", QLocale::Swedish, QLocale::AnyScript},
    {&TextCatalog::IDS_LANG_CHINESE_TRADITIONAL, "zh-CHT", QLocale::Chinese,
     QLocale::TraditionalHanScript},
    {&TextCatalog::IDS_LANG_TURKISH, "tr-TR", QLocale::Turkish, QLocale::AnyScript},
}};

const char *const fallbackCulture = "en-US";

} // namespace

LanguageList buildLanguageList(const TextCatalog &catalog)
{
    LanguageList list;
    for (const Language &entry : languages)
        list.append({catalog.*entry.name, QString::fromLatin1(entry.culture)});
    return list;
}

QString nearestCulture(const QString &name)
{
    const QString supported = supportedCulture(name);
    return supported.isEmpty() ? QString::fromLatin1(fallbackCulture) : supported;
}

// QLocale fills in the script a name leaves out from the country (zh_HK is
// Traditional, zh_SG Simplified), and takes anything it cannot read as "C".
QString supportedCulture(const QString &name)
{
    for (const Language &entry : languages) {
        if (name.compare(QLatin1String(entry.culture), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(entry.culture);
    }
    if (name.isEmpty())
        return QString();
    const QLocale locale(name);
    for (const Language &entry : languages) {
        if (entry.language == locale.language()
            && (entry.script == QLocale::AnyScript || entry.script == locale.script()))
            return QString::fromLatin1(entry.culture);
    }
    return QString();
}
