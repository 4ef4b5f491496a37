#pragma once

#include "ui/languagelist.h"

#include <QStringList>

// The language box's cultures, their names' keys and their own names, in box
// order, from the setup's one language table.
inline const QStringList cultures = supportedCultures();
inline const QStringList languageKeys = languageNameKeys();
inline const QStringList ownNames = ownLanguageNames();

// A real locale name ("af_ZA") whose language no row of the table has, so
// that it stays unsupported whatever language is added.
QString unsupportedLocaleName();
