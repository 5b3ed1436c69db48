#pragma once

#include "battle_scene/hud/duel_hud.h"

namespace wl {

/// The HUD of the tutorial, which may be played before there is an account: its cards and emoticons are
/// fixed.
class UIBattleMainTuto : public DuelHud {
public:
    std::vector<int> GetEmoticonKeys() const override { return {5001, 5002, 5003, 5004, 5005, 5006}; }

private:
    std::vector<int> GetDeckKeys() const override { return {1004, 101, 1013, 1014, 104}; }
    void InitPlayers() override;
};

}  // namespace wl
