#pragma once

#include <filesystem>
#include <vector>

#include "atlas/sprite_sources.h"

namespace wl {

/// Rasterises and packs the sprites into the files that base/atlas_index.h describes. Throws on failure.
/// A `width` above zero scales every drawing to that many pixels across.
void WriteAtlas(const std::vector<SpriteSource>& sprites, const std::filesystem::path& indexFile,
                int width = 0);

}  // namespace wl
