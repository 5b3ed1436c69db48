/*
 * Takes bundles of files through their byte form and back, and checks lookup, repeatable output
 * and the refusal of damaged or oversized input. Manifests, which travel inside a bundle as JSON,
 * get the same treatment.
 */
#include "base/bundle.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace wl {
namespace {

// The contents add up to exactly 50000 bytes in two files; the limits tested below count on both
// numbers.
Bundle Sample() { return {{{"empty.txt", ""}, {"data/table_unit.tbl", std::string(50000, '\0')}}}; }

TEST(Bundle, KeepsItsFilesAndFindsThemByAssetName) {
    const std::optional<Bundle> bundle = Bundle::FromBytes(Sample().ToBytes());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->files, Sample().files);
    // An asset's name is its file name without folder and extension. It must match whole, so
    // "table" finds nothing.
    EXPECT_EQ(bundle->FindAsset("table_unit"), &bundle->files.at("data/table_unit.tbl"));
    EXPECT_FALSE(bundle->FindAsset("table"));
    EXPECT_TRUE(Bundle::FromBytes(Bundle().ToBytes()));
}

TEST(Bundle, ItsBytesDoNotDependOnTheLocalTime) {
    // POSIX counts the offset westward, so EAST-9 is nine hours ahead of UTC. tzset makes the C
    // library take up each change.
    setenv("TZ", "EAST-9", 1);
    tzset();
    const std::string east = Sample().ToBytes();
    unsetenv("TZ");
    tzset();
    EXPECT_EQ(Sample().ToBytes(), east);
}

TEST(Bundle, RefusesDamagedAndOversizedArchives) {
    const std::string sound = Bundle{{{"a", "plain"}}}.ToBytes();
    std::string altered = sound;
    altered[32] ^= 1;  // Inside the file's contents.
    // In turn: nothing, no archive at all, an archive cut short, and one with a single bit
    // flipped.
    for (const std::string& bytes : {std::string(), std::string(100, 'x'), sound.substr(0, 60), altered}) {
        EXPECT_FALSE(Bundle::FromBytes(bytes));
    }
    // Both limits are inclusive and count the unpacked contents: 50000 bytes in 2 files pass, and
    // one less of either is refused.
    EXPECT_TRUE(Bundle::FromBytes(Sample().ToBytes(), {.files = 2, .bytes = 50000}));
    EXPECT_FALSE(Bundle::FromBytes(Sample().ToBytes(), {.bytes = 49999}));
    EXPECT_FALSE(Bundle::FromBytes(Sample().ToBytes(), {.files = 1}));
}

TEST(Bundle, TheHashIsBlake2b128) { EXPECT_EQ(BundleHash("abc"), "cf4ab791c62b8d2b2109c90275287816"); }

TEST(Manifest, KeepsItsOrderAndRefusesOtherShapes) {
    // The names are out of alphabetical order, so a manifest that came back sorted would fail.
    const Manifest manifest = {{"b.vbnd", "01"}, {"a.vbnd", "02"}};
    EXPECT_EQ(ManifestFromBytes(ManifestToBytes(manifest)), manifest);
    EXPECT_FALSE(ManifestFromBytes(Sample().ToBytes()));
    // In turn: broken JSON, an object for the list, an entry that is no object, a missing hash,
    // and a number for a name.
    for (const char* json : {"[", "{}", "[1]", R"([{"name": "a"}])", R"([{"name": 1, "hash": "0"}])"}) {
        EXPECT_FALSE(ManifestFromBytes(Bundle{{{"manifest.json", json}}}.ToBytes())) << json;
    }
}

}  // namespace
}  // namespace wl
