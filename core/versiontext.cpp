#include "versiontext.h"

#include <QRegularExpression>

namespace VersionText {

bool isPlain(const QString &version)
{
    // Anchored in full: "$" alone would let a trailing newline through.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+)*")));
    return form.match(version).hasMatch();
}

} // namespace VersionText
