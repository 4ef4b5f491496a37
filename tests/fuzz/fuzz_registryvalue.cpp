#include "fuzzcheck.h"
#include "platform/posix/emulatedregistryvalue.h"

#include <cstddef>
#include <cstdint>

// A value's data as regedit writes it after "=": what reads as a value is
// written back as data that reads the same, and any text survives quoting.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    if (EmulatedRegistryValue::isValid(text)) {
        const QVariant value = EmulatedRegistryValue::toVariant(text);
        if (value.isValid()) {
            const QString written = EmulatedRegistryValue::fromVariant(value);
            FUZZ_REQUIRE(EmulatedRegistryValue::isValid(written));
            FUZZ_REQUIRE(EmulatedRegistryValue::toVariant(written) == value);
        }
    }
    QString unquoted;
    int position = 0;
    FUZZ_REQUIRE(
        EmulatedRegistryValue::unquote(EmulatedRegistryValue::quoted(text), &position, &unquoted));
    FUZZ_REQUIRE(unquoted == text);
    return 0;
}
