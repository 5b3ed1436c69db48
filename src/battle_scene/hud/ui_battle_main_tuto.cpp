/*
 * Fills the tutorial's banners without account data: the player takes the blue one with a fixed
 * name and level, and borrows the opponent's country.
 */
#include "battle_scene/hud/ui_battle_main_tuto.h"

#include "battle/entity/entity_manager.h"
#include "core/player/user_info.h"

namespace wl {

void UIBattleMainTuto::InitPlayers() {
    const CMatchPlayer& cOpponent = *EntityManager::Instance().m_MatchPlayer;
    m_Players[kBlueBanner].Show({.nLevel = 1, .nNickname = "Mine", .country = cOpponent.country}, true);
    m_Players[kRedBanner].Show(cOpponent, false);
}

}  // namespace wl
