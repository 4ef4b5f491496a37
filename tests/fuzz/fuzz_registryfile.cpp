#include "fuzzcheck.h"
#include "platform/posix/emulatedregistryfile.h"

#include <cstddef>
#include <cstdint>

// A whole registry file: whatever the reader takes in, the writer writes in a
// form that reads back whole and the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const EmulatedRegistryFile file(QString(), QStringLiteral("HKEY_LOCAL_MACHINE"));
    const EmulatedRegistryFile::Contents read =
        file.decode(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const QByteArray written = file.encode(read.hive);
    const EmulatedRegistryFile::Contents reread = file.decode(written);
    FUZZ_REQUIRE(reread.intact);
    FUZZ_REQUIRE(file.encode(reread.hive) == written);
    return 0;
}
