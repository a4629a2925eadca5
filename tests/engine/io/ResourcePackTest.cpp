/*
 * Builds zip archives in memory and unpacks them into temporary folders. An unpacked archive
 * yields no message, a refused one yields the reason as text. Refusal is all or nothing, so the
 * tests look at the folder as well as at the reason.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/Files.h"
#include "base/TempDir.h"
#include "engine/io/ResourcePack.h"
#include "support/Zip.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::Optional;

TEST(ResourcePack, UnpacksFilesAndFolders) {
    const TempDir folder;
    // 040755 is the Unix mode of a folder. The two dots in "a..b.png" are part of a name and must
    // not count as a step to the parent.
    const std::string zip = makeZip({{"Pack1.plist", "frames"}, {"more/", "", 040755}, {"more/a..b.png", "pixels"}});

    EXPECT_EQ(unpackResources(zip, folder.path()), std::nullopt);
    EXPECT_EQ(getFile(folder.path() + "Pack1.plist"), "frames");
    EXPECT_EQ(getFile(folder.path() + "more/a..b.png"), "pixels");
}

TEST(ResourcePack, OneBadEntryRefusesTheWholePack) {
    const TempDir root;
    const auto with = [](ZipEntry entry) { return makeZip({{"good.png", std::string(60, 'x')}, std::move(entry)}); };
    std::string altered = with({"b.png", "pixels"});
    // Changes one stored byte without touching the checksum. This works only while makeZip stores
    // contents uncompressed, since find has to hit the plain text.
    altered[altered.find("pixels")] = 'P';

    const std::pair<std::string, const char*> cases[] = {
        {with({"../out.png", "x"}), "leads out"},
        {with({"a/../../out.png", "x"}), "leads out"},
        {with({"..\\out.png", "x"}), "leads out"},
        {with({root.path() + "out.png", "x"}), "leads out"},
        {with({"link.png", "/etc/passwd", 0120777}), "is a link"},
        {with({"run.sh", "x"}), "is no resource"},
        {with({"Game.pb", "x"}), "is no resource"},
        {with({"big.png", std::string(41, 'x')}), "too large"},
        {makeZip({{"a.png", ""}, {"b.png", ""}, {"c.png", ""}}), "too many"},
        {altered, "damaged"},
        {"<html>Not found</html>", "no zip"},
        {"", "no zip"},
    };
    for (const auto& [zip, reason] : cases) {
        // With good.png's 60 bytes, 41 more make 101, one over the limit; three empty entries
        // break the limit of two.
        EXPECT_THAT(unpackResources(zip, root.path() + "packs/", {.maxEntries = 2, .maxBytes = 100}),
                    Optional(HasSubstr(reason)));
        // Looking at the root, not at packs/, also catches a file that escaped and a folder
        // created too early.
        EXPECT_TRUE(std::filesystem::is_empty(root.path())) << reason;
    }
}

}  // namespace
}  // namespace qm
