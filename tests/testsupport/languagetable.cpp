/*
 * Picks the first locale Qt knows whose language is absent from the table, comparing languages and
 * not whole names.
 */
#include "languagetable.h"

#include <QLocale>
#include <QSet>

namespace {

// A culture code starts with its language's code.
QSet<QLocale::Language> tableLanguages()
{
    QSet<QLocale::Language> languages;
    // A code such as "pt-BR" is cut to "pt", so one culture rules out its language in every
    // country.
    for (const QString &culture : cultures)
        languages.insert(QLocale(culture.section(QLatin1Char('-'), 0, 0)).language());
    return languages;
}

} // namespace

QString unsupportedLocaleName()
{
    const QSet<QLocale::Language> supported = tableLanguages();
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
    for (const QLocale &locale : locales) {
        if (locale.language() != QLocale::C && !supported.contains(locale.language()))
            return locale.name();
    }
    qFatal("Every language of the locale data has a row in the table");
}
