#include "languagelist.h"
#include "textcatalog.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

struct Language
{
    const char *culture;
    const char *ownName; // UTF-8
    const char *key;
    QLocale::Language language;
    QLocale::Script script; // AnyScript: every script of the language
};

// In the language box's order.
const Language languages[] = {
#include "languagerows.inc"
};

const char *const fallbackCulture = "en-US";

template<typename Column> QStringList column(Column column)
{
    QStringList values;
    for (const Language &entry : languages)
        values << QString::fromUtf8(entry.*column);
    return values;
}

} // namespace

QStringList supportedCultures()
{
    return column(&Language::culture);
}

QStringList languageNameKeys()
{
    return column(&Language::key);
}

QStringList ownLanguageNames()
{
    return column(&Language::ownName);
}

LanguageList buildLanguageList(const TextCatalog &catalog)
{
    LanguageList list;
    const QStringList cultures = supportedCultures();
    for (int i = 0; i < cultures.size(); ++i)
        list.append({catalog.languageNames.value(i), cultures.at(i)});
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

// A language, then perhaps a script and a country or region: nothing that
// QLocale would read past.
QString typedCulture(const QString &name)
{
    static const QRegularExpression localeName(
        QStringLiteral("\\A[A-Za-z]{2,3}([-_][A-Za-z]{4})?([-_]([A-Za-z]{2}|[0-9]{3}))?\\z"));
    const bool tableCode = supportedCultures().contains(name, Qt::CaseInsensitive);
    return tableCode || localeName.match(name).hasMatch() ? supportedCulture(name) : QString();
}
