#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace wl {

/// One sprite, as an SVG document that needs no other file.
struct SpriteSource {
    std::string name;
    std::string svg;
    std::array<int, 4> border{};  ///< Of a nine-sliced sprite, in pixels: left, top, right, bottom.
};

/// Reads every SVG file below `folder`, as content/sprites/README.md describes. Throws on a malformed file
/// and on a name used twice.
std::vector<SpriteSource> ReadSpriteSources(const std::filesystem::path& folder);

}  // namespace wl
