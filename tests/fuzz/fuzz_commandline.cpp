#include "core/windowspath.h"
#include "fuzzcheck.h"
#include "platform/posix/emulatedhost.h"

#include <cstddef>
#include <cstdint>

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
        joined += QLatin1Char(' ') + WindowsPath::quotedArgument(arguments.at(i));
    FUZZ_REQUIRE(EmulatedHost::splitCommandLine(joined) == arguments);
    return 0;
}
