#pragma once

namespace wl {

/// The templates under "UI/HUD", which float over the entities of a battle.
void RegisterWorldGauges();

}  // namespace wl
