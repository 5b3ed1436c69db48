#pragma once

#include "content/models/scenery/flats.h"
#include "content/models/scenery/nature.h"
#include "content/scenes/battlefield/layout.h"
#include "engine/world/object.h"

/// The pieces of the battlefield's scenery. All are built with the ground at y = 0.
namespace wl::Scenery {

inline constexpr Vec3 kSunlight{0.35f, -0.8f, -0.48f};

/// A soft shadow for something of that girth and height that stands at `place`, in the colour it leaves.
Shape CastShadow(Vec2 place, float radius, float height, const Color& color);

/// The ground that is fought on, with its paths, squares and fences.
Shape Meadow();
/// Forest and rivers as far as the camera ever sees, below a parent at ground level.
void AddSurroundings(Object& parent);

// The centre

/// A walled pool, and the barricade that stands in it.
Shape CenterCut();
Shape CenterWall();
/// The paved square that rises to cover the pool, and the road that then runs over it.
Shape CenterPiece();
Shape CenterRoad();

}  // namespace wl::Scenery
