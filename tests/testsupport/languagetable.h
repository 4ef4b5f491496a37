#pragma once

#include "ui/languagelist.h"

#include <QStringList>

// The language box's cultures, their names' keys and their own names, in box
// order, from the setup's one language table.
inline const QStringList cultures = supportedCultures();
inline const QStringList languageKeys = languageNameKeys();
inline const QStringList ownNames = ownLanguageNames();
