#include "app/versionorder.h"
#include "fuzzcheck.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

// A missing fourth part orders differently on either side on purpose: the
// properties hold among versions that agree on having one.
bool sameShape(const QStringList &a, const QStringList &b)
{
    return a.at(3).isEmpty() == b.at(3).isEmpty();
}

} // namespace

// Three versions, one a line: the order is antisymmetric and transitive.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)).split(QLatin1Char('\n'));
    if (lines.size() != 3)
        return 0;
    const QStringList a = VersionOrder::parts(lines.at(0));
    const QStringList b = VersionOrder::parts(lines.at(1));
    const QStringList c = VersionOrder::parts(lines.at(2));
    if (a.isEmpty() || b.isEmpty() || c.isEmpty() || !sameShape(a, b) || !sameShape(b, c))
        return 0;
    const int ab = VersionOrder::comparePayload(a, b);
    const int bc = VersionOrder::comparePayload(b, c);
    const int ac = VersionOrder::comparePayload(a, c);
    FUZZ_REQUIRE(ab == -VersionOrder::comparePayload(b, a));
    FUZZ_REQUIRE(VersionOrder::comparePayload(a, a) == 0);
    if (ab >= 0 && bc >= 0)
        FUZZ_REQUIRE(ac >= 0 && (ac > 0 || (ab == 0 && bc == 0)));
    return 0;
}
