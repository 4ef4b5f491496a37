#include "core/filehelper.h"
#include "core/manifestdocument.h"
#include "core/manifestrules.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

// A manifest, as the archive would carry it: whatever rules it yields, the
// five lists that hold them stay equal in length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ManifestRules rules;
    ManifestDocument::read(QString::fromLatin1(reinterpret_cast<const char *>(data), int(size)),
                           [&rules](const tinyxml2::XMLElement *root) {
                               FileHelper::ParseManifestRoot(root, rules);
                               return true;
                           });
    const int count = rules.sourceNames.size();
    FUZZ_REQUIRE(rules.sourceFolders.size() == count);
    FUZZ_REQUIRE(rules.destinationNames.size() == count);
    FUZZ_REQUIRE(rules.destinationFolders.size() == count);
    FUZZ_REQUIRE(rules.processors.size() == count);
    return 0;
}
