#include "versionorder.h"

#include <algorithm>

namespace VersionOrder {

namespace {

bool isDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

QString numberOf(const QString &part)
{
    bool isInt = false;
    const int value = part.toInt(&isInt, 10);
    // A negative part would pose as a missing one and upset the order.
    if (isInt)
        return QString::number(qMax(0, value));
    const QString digits = part.trimmed();
    if (!isDigits(digits))
        return QStringLiteral("0");
    int first = 0;
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    return digits.mid(first);
}

// A missing part (empty) is below every number; numbers order by length,
// then digit by digit.
int compareParts(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty() ? 0 : a.isEmpty() ? -1 : 1;
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return qBound(-1, a.compare(b), 1);
}

} // namespace

QStringList parts(const QString &version)
{
    const QStringList texts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (texts.isEmpty())
        return {};
    QStringList numbers;
    for (int i = 0; i < 4; ++i)
        numbers.append(i < texts.size() ? numberOf(texts.at(i)) : QString());
    return numbers;
}

// A missing fourth part does not make an installed version older, but it does
// make the payload count as newer.
int comparePayload(const QStringList &payload, const QStringList &installed)
{
    for (int i = 0; i < 3; ++i) {
        const int order = compareParts(payload.at(i), installed.at(i));
        if (order != 0)
            return order;
    }
    const int fourth = compareParts(payload.at(3), installed.at(3));
    if (fourth > 0)
        return installed.at(3).isEmpty() ? 0 : 1;
    if (fourth < 0)
        return payload.at(3).isEmpty() ? 1 : -1;
    return 0;
}

} // namespace VersionOrder
