#include "versionorder.h"

#include <QStringList>

namespace VersionOrder {

QVector<int> parts(const QString &version)
{
    const QStringList texts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (texts.isEmpty())
        return {};
    QVector<int> numbers(4, -1);
    // A negative part would pose as a missing one and upset the order.
    for (int i = 0; i < 4 && i < texts.size(); ++i)
        numbers[i] = qMax(0, texts.at(i).toInt(nullptr, 10));
    return numbers;
}

// A missing fourth part does not make an installed version older, but it does
// make the payload count as newer.
int comparePayload(const QVector<int> &payload, const QVector<int> &installed)
{
    for (int i = 0; i < 3; ++i) {
        if (payload.at(i) != installed.at(i))
            return payload.at(i) > installed.at(i) ? 1 : -1;
    }
    if (payload.at(3) > installed.at(3))
        return installed.at(3) >= 0 ? 1 : 0;
    if (payload.at(3) < installed.at(3))
        return payload.at(3) >= 0 ? -1 : 1;
    return 0;
}

} // namespace VersionOrder
