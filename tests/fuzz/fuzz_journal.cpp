#include "fuzzcheck.h"
#include "core/journalentry.h"

#include <cstddef>
#include <cstdint>

// A journal file as a cut-off run leaves it: whatever reads as an entry is
// written back as a line that reads the same, and an entry the places admit
// names nothing outside them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const JournalContents contents = JournalContents::parse(bytes);
    FUZZ_REQUIRE(contents.entries.size() <= bytes.count('\n'));
    const JournalPlaces places {QStringLiteral("C:/Program Files (x86)"),
                                {QStringLiteral("C:/Users/Public/Desktop/Quor Vel Keelview.lnk")},
                                {QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Quor Vel\\Keelview"),
                                 QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Quor Vel")}};
    const QString inside = QStringLiteral("C:/Program Files (x86)/");
    for (const JournalEntry &entry : contents.entries) {
        const QByteArray line = entry.toLine();
        const auto again = JournalEntry::fromLine(line.chopped(1));
        FUZZ_REQUIRE(again && again->toLine() == line);
        if (!places.admits(entry) || entry.kind == JournalEntry::Kind::KeysSaved
            || entry.kind == JournalEntry::Kind::Committed
            || entry.kind == JournalEntry::Kind::Undone)
            continue;
        for (const QString &path : {entry.path, entry.to}) {
            const QString slashed = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
            FUZZ_REQUIRE(path.isEmpty() || slashed.startsWith(inside, Qt::CaseInsensitive)
                         || places.linkFiles.contains(slashed, Qt::CaseInsensitive));
            FUZZ_REQUIRE(!slashed.split(QLatin1Char('/')).contains(QStringLiteral("..")));
        }
    }
    return 0;
}
