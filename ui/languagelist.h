#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class TextCatalog;

// (display name, culture code) in the language box's order.
using LanguageList = QVector<QPair<QString, QString>>;

// The columns of the language table (resources/translations/languages.csv),
// in the box's order.
QStringList supportedCultures();
QStringList languageNameKeys();
QStringList ownLanguageNames();

// The supported languages, named in the catalog's current language.
LanguageList buildLanguageList(const TextCatalog &catalog);

// The supported culture that serves a user of the given culture code or
// locale name ("de-DE", "de_AT", "zh_Hant_HK") best: a supported code as it
// is, else the supported culture of the same language (for Chinese, of the
// same script), else "en-US". Whatever the name holds, the result is one of
// the supported codes, so it can name a catalog without naming a file.
QString nearestCulture(const QString &name);
// The same without the fallback: empty when no supported culture serves the name.
QString supportedCulture(const QString &name);
// For a name that someone typed (/lang=): a supported code in any case, or a
// locale name alone ("de", "de-AT", "pt_BR", "zh_Hant_HK") that a supported
// culture serves; empty for anything else.
QString typedCulture(const QString &name);
