#pragma once

#include <span>

#include "content/scenes/battlefield/battlefield.h"
#include "content/scenes/battlefield/layout.h"

/// What the working battlefield looks like. None of this takes part in the rules.
namespace wl {

/// Gives a lane tower its model, its animator and its points. The first renderer is the body, which flashes
/// when hit; the returned object's renderer is the crystal.
Object& DressTower(Object& tower);
/// The same for a base, which also has the point "Hud_Dum".
void DressBase(Object& base, ETeam eTeam);
/// Marks the patches, given in world coordinates, of a spawn area that stands at (0, kGroundY, 0).
void DressSpawnArea(Object& area, ETeam eTeam, std::span<const Field::Patch> patches);
/// The ground, the surroundings and the four centre objects, of which the piece's origin is at
/// `kCenterPieceStart` and the others' at (0, kGroundY, 0).
void DressField(const Battlefield& field);

}  // namespace wl
