/*
 * Fills the duel page for a networked match, with the deck from the client manager and each
 * player's details on the banner of his side.
 */
#include "battle_scene/hud/ui_battle_main.h"

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "core/player/data_manager.h"
#include "net/client/client_manager.h"

namespace wl {

void UIBattleMain::Initialize() {
    DuelHud::Initialize();
    m_ClientMgr = ClientManager::Instance();
}

std::vector<int> UIBattleMain::GetDeckKeys() const { return m_ClientMgr->GetDeckToPlay(); }

void UIBattleMain::InitPlayers() {
    const EntityManager& entities = EntityManager::Instance();
    // Opening the page leads here, so the entity manager must already have both the controller and
    // the opponent. A blue player gets the blue banner, and the opponent the red one.
    const bool bBlue = entities.MyController->TeamType == ETeam::Blue;
    m_Players[bBlue ? kBlueBanner : kRedBanner].Show(m_DataMgr->m_MyInfo, true);
    m_Players[bBlue ? kRedBanner : kBlueBanner].Show(*entities.m_MatchPlayer, false);
}

}  // namespace wl
