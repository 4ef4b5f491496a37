#pragma once

#include <QString>

// The whole text of a file, or a null string when it cannot be opened.
QString ReadTextFile(const QString &path);
