#pragma once

#include <array>
#include <string>
#include <vector>

namespace wl {

struct AtlasPage {
    int width = 0;
    int height = 0;
};

struct AtlasEntry {
    std::string name;
    // Where the picture lies, in pixels from the page's top left. A pixel is a UI unit.
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::array<int, 4> border{};  ///< Of a nine-sliced sprite: left, top, right, bottom.
};

/// What the sprite packer hands to the engine: a text file that lists pages and sprites, and beside it one
/// file of bare premultiplied RGBA bytes for each page.
struct AtlasIndex {
    /// Sprites start at multiples of this and repeat their edges this far, so that a page may be shrunk by
    /// this factor without neighbours bleeding into each other.
    static constexpr int kGutter = 4;
    /// The writer's pages stay well below this side.
    static constexpr int kLargestPage = 4096;

    static std::string PageFile(const std::string& indexFile, int page);

    /// Lines that make no sense are left out, as are sprites that do not lie wholly on a page that can be
    /// loaded, or whose borders overlap.
    static AtlasIndex FromText(const std::string& text);
    std::string ToText() const;

    std::vector<AtlasPage> pages;
    std::vector<AtlasEntry> entries;
};

}  // namespace wl
