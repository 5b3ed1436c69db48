#pragma once

namespace wl {

/// The templates of the 21 units, under "Models/".
void RegisterUnits();
/// Those of the sixteen skills, under "Prefabs/".
void RegisterSkills();
/// Those of the projectiles and the area effects, under "Prefabs/".
void RegisterWeapons();

}  // namespace wl
