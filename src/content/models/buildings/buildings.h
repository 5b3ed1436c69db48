#pragma once

#include "base/team.h"
#include "engine/world/object.h"

namespace wl {

/// Gives the object a lane tower's stonework, as its first renderer, and its animator.
/// Returns the crystal, whose material's tints and emission show who holds the tower.
Object& AddCrystalTower(Object& root);

/// Gives the object a fortress whose gate faces forward, and an animator: at a "State" of 1 the fortress
/// cracks and raises "event_step1", at 2 it falls and raises "event_die".
void AddFortress(Object& root, ETeam team);

}  // namespace wl
