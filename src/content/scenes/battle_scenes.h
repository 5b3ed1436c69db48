#pragma once

#include "content/scenes/battlefield/battlefield.h"

namespace wl {

class BattleScene;

/// Builds the battlefield, with its placement input and camera shake, and wires a scene's controller to it.
void WireBattleScene(BattleScene& scene, const BattlefieldDef& def = {});

void RegisterBattleScenes();

}  // namespace wl
