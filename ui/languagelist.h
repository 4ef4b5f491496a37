#pragma once

#include <QPair>
#include <QString>
#include <QVector>

class TextCatalog;

// (display name, culture code) in the language box's order.
using LanguageList = QVector<QPair<QString, QString>>;

// The seventeen supported languages, named in the catalog's current language.
LanguageList buildLanguageList(const TextCatalog &catalog);
