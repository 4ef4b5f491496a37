#include "fuzzcheck.h"
#include "ui/textcatalog.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

// Stand-ins that no catalog text holds: they mark where each version goes.
const QString installedMark = QStringLiteral("\x01installed\x01");
const QString payloadMark = QStringLiteral("\x01payload\x01");

QString filled(QString message, const QString &installed, const QString &payload)
{
    return message.replace(installedMark, installed).replace(payloadMark, payload);
}

} // namespace

// A catalog text and two versions, one a line. The versions come from records
// and the archive: whatever they hold, a message shows them as plain text, in
// the places the catalog text gives them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)).split(QLatin1Char('\n'));
    if (lines.size() != 3 || lines.at(0).contains(QLatin1Char('\x01')))
        return 0;
    const QString &text = lines.at(0);
    const QString &installed = lines.at(1);
    const QString &payload = lines.at(2);
    TextCatalog catalog;
    catalog.IDS_OLD_VERSION_INSTALLED = text;
    catalog.IDS_NEWER_VERSION_INSTALLED = text;
    catalog.IDS_INSTALL_END_TEXT1 = text;
    catalog.IDS_INSTALL_END_TEXT2 = text;
    catalog.IDS_VERSION = text;
    FUZZ_REQUIRE(catalog.upgradeOffer(installed, payload)
                 == filled(catalog.upgradeOffer(installedMark, payloadMark), installed, payload));
    FUZZ_REQUIRE(
        catalog.newerVersionRefusal(installed, payload)
        == filled(catalog.newerVersionRefusal(installedMark, payloadMark), installed, payload));
    FUZZ_REQUIRE(catalog.installFinished(payload)
                 == filled(catalog.installFinished(payloadMark), installed, payload));
    FUZZ_REQUIRE(catalog.versionLabel(payload)
                 == filled(catalog.versionLabel(payloadMark), installed, payload));
    return 0;
}
