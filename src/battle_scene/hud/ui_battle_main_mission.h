#pragma once

#include "battle_scene/hud/battle_hud.h"

namespace wl {

/// The HUD of a mission: no banners and no emoticon desk.
class UIBattleMainMission : public BattleHud {};

}  // namespace wl
