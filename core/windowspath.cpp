/*
 * Each function swaps separators in its own by-value copy, so callers keep their text.
 */
#include "windowspath.h"

namespace WindowsPath {

QString backslashed(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString slashed(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace WindowsPath
