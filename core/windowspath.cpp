/*
 * Rewrites path separators and quotes command-line arguments purely as text, without asking the
 * file system.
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

QString quotedArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote go from n to 2n+1: one becomes three, the last escaping the
        // quote.
        quoted +=
            QString(c == QLatin1Char('"') ? 2 * backslashes + 1 : backslashes, QLatin1Char('\\'));
        backslashes = 0;
        quoted += c;
    }
    // Doubled, or a trailing backslash would escape the closing quote.
    return quoted + QString(2 * backslashes, QLatin1Char('\\')) + QLatin1Char('"');
}

} // namespace WindowsPath
