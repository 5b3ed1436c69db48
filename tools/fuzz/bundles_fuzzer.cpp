// An input chooses a reader and holds what it is to read.

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "base/atlas_index.h"
#include "base/bundle.h"
#include "base/files.h"
#include "core/resources/bundle_cache.h"
#include "engine/world/engine.h"
#include "fuzzer.h"

namespace wl::fuzz {
namespace {

// The values index kReaders in Run, so both must keep the same order. A new reader goes before
// kReaderCount, which bounds the choice.
enum Reader { kArchive, kManifestText, kCacheIndex, kAtlasIndex, kReaderCount };

void ReadManifest(std::string_view archive) {
    const std::optional<Manifest> manifest = ManifestFromBytes(archive);
    if (!manifest) return;
    Require(ManifestFromBytes(ManifestToBytes(*manifest)) == manifest, "a manifest survives a round trip");
    for (const ManifestEntry& entry : *manifest) {
        // A name such as "../x" normalizes to "x", outside the folder, and "a/b" ends up in a
        // subfolder; IsValidName must refuse both. The check runs one way only: a name that stays
        // inside may still be refused.
        const std::filesystem::path file = "cache/" + entry.name;
        const bool staysInside = file.lexically_normal().parent_path() == "cache";
        Require(staysInside || !BundleCache::IsValidName(entry.name), "a valid name stays in the cache");
    }
}

void ReadArchive(std::string_view archive) {
    // Small limits let short inputs reach them.
    constexpr BundleLimits kLimits{.files = 8, .bytes = 4096};
    const std::optional<Bundle> bundle = Bundle::FromBytes(archive, kLimits);
    if (!bundle) return;
    std::size_t bytes = 0;
    for (const auto& file : bundle->files) bytes += file.second.size();
    Require(bundle->files.size() <= kLimits.files && bytes <= kLimits.bytes, "a bundle keeps to the limits");
    // The result is not needed; the lookup only has to cope with whatever names the archive holds.
    bundle->FindAsset("table_unit");
    ReadManifest(archive);
}

/// Packs the text first, since a mutated archive hardly ever passes its checksum.
void ReadManifestText(std::string_view text) {
    ReadManifest(Bundle{{{"manifest.json", std::string(text)}}}.ToBytes());
}

void ReadCacheIndex(std::string_view text) {
    // The folder and the file path last for the whole process, while each run builds a new engine
    // on them and overwrites the file.
    static const TempFolder profile;
    const Engine engine({.dataFolder = profile.Path()});
    static const std::string file = BundleCache().PathOf("local.bundle");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // cache reads it.
    std::ofstream(file, std::ios::binary) << text;
    BundleCache().IsCurrent({"tables", "0123"});
}

/// The sprite library divides by a page's size, allocates its pixels and crops sprites from it unchecked.
void ReadAtlasIndex(std::string_view text) {
    const AtlasIndex index = AtlasIndex::FromText(std::string(text));
    for (const AtlasPage& page : index.pages) {
        const int longest = std::max(page.width, page.height);
        Require(std::min(page.width, page.height) >= 0 && longest <= AtlasIndex::kLargestPage,
                "a page can be loaded");
    }
    for (const AtlasEntry& entry : index.entries) {
        // Comes before the lookup below, which would otherwise read outside the pages.
        Require(entry.page >= 0 && entry.page < std::ssize(index.pages), "a sprite's page exists");
        const AtlasPage& page = index.pages[entry.page];
        const auto [left, top, right, bottom] = entry.border;
        // The sums are made in 64 bits because an x near the largest int plus a width would
        // overflow and could seem to fit.
        Require(entry.x >= 0 && entry.y >= 0 && entry.width > 0 && entry.height > 0 &&
                    int64_t{entry.x} + entry.width <= page.width &&
                    int64_t{entry.y} + entry.height <= page.height,
                "a sprite lies on its page");
        // Opposite borders may meet but not overlap: a sprite 16 wide may have 8 and 8, but not 9
        // and 8.
        Require(std::min({left, top, right, bottom}) >= 0 && int64_t{left} + right <= entry.width &&
                    int64_t{top} + bottom <= entry.height,
                "a sprite's borders fit it");
    }
}

}  // namespace

// Gives each reader at least one well-formed start for mutation. Some hold edge cases on purpose:
// an empty bundle, a manifest name that climbs out of its folder, and a cache index that lists
// "tables" twice.
std::vector<std::string> Seeds() {
    const Bundle tables{{{"tables/table_unit.tbl", std::string(300, 'u')}, {"table_ai.tbl", "x"}}};
    return {
        WithChoice(kArchive, Bundle().ToBytes()),
        WithChoice(kArchive, tables.ToBytes()),
        WithChoice(kArchive, ManifestToBytes({{"tables", "0123"}})),
        WithChoice(kManifestText,
                   R"([{"name": "tables", "hash": "0123"}, {"name": "../\u00e9", "hash": ""}])"),
        WithChoice(kCacheIndex, "tables^0123|sounds^4567|tables^89"),
        WithChoice(kAtlasIndex, AtlasIndex{{{64, 64}}, {{"Icon", 0, 4, 4, 16, 16}}}.ToText()),
    };
}

void Run(std::string_view input) {
    constexpr std::array kReaders{ReadArchive, ReadManifestText, ReadCacheIndex, ReadAtlasIndex};
    // TakeChoice also removes the choice from input, so the reader sees only what follows it.
    const auto read = kReaders[TakeChoice(input, kReaderCount)];
    read(input);
}

}  // namespace wl::fuzz
