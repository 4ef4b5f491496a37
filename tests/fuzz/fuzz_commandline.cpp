#include "fuzzcheck.h"
#include "platform/posix/emulatedhost.h"

#include <cstddef>
#include <cstdint>

namespace {

// Quoting by Windows' rules: backslashes are doubled only in front of a quote.
QString quotedArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        quoted +=
            QString(c == QLatin1Char('"') ? 2 * backslashes + 1 : backslashes, QLatin1Char('\\'));
        backslashes = 0;
        quoted += c;
    }
    return quoted + QString(2 * backslashes, QLatin1Char('\\')) + QLatin1Char('"');
}

} // namespace

// A command line split into arguments, joined again with every argument
// quoted, splits into the same arguments.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList arguments = EmulatedHost::splitCommandLine(
        QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    FUZZ_REQUIRE(!arguments.isEmpty());
    if (arguments.first().contains(QLatin1Char('"')))
        return 0; // a program name takes no escapes, so it cannot hold a quote
    QString joined = QLatin1Char('"') + arguments.first() + QLatin1Char('"');
    for (int i = 1; i < arguments.size(); ++i)
        joined += QLatin1Char(' ') + quotedArgument(arguments.at(i));
    FUZZ_REQUIRE(EmulatedHost::splitCommandLine(joined) == arguments);
    return 0;
}
