#pragma once

#include "engine/render/texture.h"

namespace wl {

/// The built-in white shapes of particles and decals. All share one texture, hence one draw call.
enum class Stamp {
    Glow,    ///< Bright in the middle, fading to nothing.
    Blob,    ///< Even, with a soft edge: a shadow.
    Disc,    ///< Even, with a sharp edge.
    Ring,    ///< A thin line at the full radius.
    Wave,    ///< Bright at the full radius, fading inward: a shock wave, an area.
    Bubble,  ///< A shell with a highlight.
    Spark,   ///< Four thin rays.
    Star,    ///< Five points.
    Rays,    ///< A sunburst.
    Smoke,   ///< A lumpy puff.
    Flame,   ///< A tongue, pointing up.
    Flake,
    Leaf,
    Shard,  ///< A long diamond with a lit side.
    Bolt,   ///< A lightning zigzag from top to bottom.
    Plus,
    Arrow,  ///< A chevron, pointing up.
    Slash,  ///< A crescent, bulging up.
    Crack,  ///< Fissures from the middle.
    Square,
};

/// The part of the shared texture that a stamp fills.
struct StampRegion {
    Vec2 uvMin;
    Vec2 uvMax;
};

StampRegion RegionOf(Stamp stamp);
TexturePtr StampTexture();

}  // namespace wl
