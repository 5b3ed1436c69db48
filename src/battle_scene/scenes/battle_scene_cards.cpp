// What the player does with the hand. The master holds this side to the same rules, so a play that they
// do not allow is not made here either.

#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/placement/ground_event.h"
#include "battle_scene/placement/placement_area.h"
#include "battle_scene/scenes/battle_scene.h"
#include "bot/common/bot_base.h"
#include "core/tables/table_master_skill.h"
#include "engine/room/room.h"

namespace wl {

void BattleScene::OnEventSpawnMinion(const CEventCallMinion& cEvent) {
    constexpr int kMinionSlot = 0;
    if (!m_BattleMain) return;
    const std::vector<Vec3> listPos =
        m_EntityMgr->GetMinionStarts(m_eMyTeam, m_GameState.HasStep(ETimeStep::OpenMiddle));
    m_Ground->CloseUnitSpawnArea();
    if (listPos.empty()) return;  // Nothing is paid for a wave that the field cannot place.
    if (!m_BattleMain->CanPlay(kMinionSlot)) return;
    m_BattleMain->RunSlotCoolTime(kMinionSlot);
    m_BattleMain->SetUseCost(cEvent.nCost);
    m_MyController->SpawnMinion(cEvent.nSpawnCount, cEvent.nLevel, listPos);
}

void BattleScene::OnEventSpawnCard(const CEventCardCall& cEvent) {
    if (!m_BattleMain) return;
    const BattleCard& cCard = m_BattleMain->GetCardInfo(cEvent.nIndex);
    // The placement opens for a card that cannot be paid or is cooling down, but it plays nothing.
    if (!m_BattleMain->CanPlay(cEvent.nIndex)) return m_BattleMain->SetCardResetPosition();
    // By the towers as this client has them now, which may have changed since the area opened.
    if (cCard.eCardType == EDeckCardType::Unit && !IsInMyArea(cEvent.vPos))
        return m_BattleMain->SetCardResetPosition();
    m_BattleMain->RunSlotCoolTime(cEvent.nIndex);
    m_BattleMain->SetUseCost(cCard.nCost);
    m_MyController->SpawnCard(cCard.nKey, cCard.nLevel, cEvent.vPos);
}

void BattleScene::OnEventSpawnGround(const CEventSpawnGround& cEvent) {
    m_Ground->CloseUnitSpawnArea();
    if (!cEvent.bOpen || !m_BattleMain) return;
    if (cEvent.eType == EDeckCardType::Unit) {
        m_Ground->OpenUnitSpawnArea(cEvent.nIndex, m_eMyTeam, TopTowerHolder(), BotTowerHolder(), "");
    } else if (cEvent.eType == EDeckCardType::Skill) {
        const int nKey = m_BattleMain->GetCardInfo(cEvent.nIndex).nKey;
        const auto row = TORVA::TBL::table_master_skill::Data::GetItem(nKey);
        if (row) m_Ground->OpenSkillArea(cEvent.nIndex, row->_skill_area_effect, m_eMyTeam);
    }
}

bool BattleScene::IsInMyArea(const Vec3& vPos) const {
    const Ref<PlacementArea> area =
        PlacementArea::Find(m_eMyTeam, PlacementArea::KindFor(m_eMyTeam, TopTowerHolder(), BotTowerHolder()));
    return !area || area->Contains(vPos);
}

// An open area narrows at once when a tower is lost, so that no tap lands in the lost patch.
void BattleScene::OnEventTowerOccupation(const CEventTowerOccupation&) {
    if (m_Ground) m_Ground->FollowTowers(TopTowerHolder(), BotTowerHolder());
}

void BattleScene::OnEventSpawnCancel(const CEventSpawnCancel&) {
    m_Ground->CloseUnitSpawnArea();
    if (m_BattleMain) m_BattleMain->SetCardResetPosition();
}

void BattleScene::OnEventCardUpgrade(const CEventCardUpgrade& cEvent) {
    if (!m_BattleMain) return;
    const BattleCard& cCard = m_BattleMain->GetCardInfo(cEvent.nIndex);
    m_Ground->CloseUnitSpawnArea();
    if (!m_BattleMain->CanUpgrade(cEvent.nIndex, cEvent.nLevel)) return;
    m_BattleMain->SetCardUpgrade(cEvent.nIndex, cEvent.nLevel);
    // A skill's too, though no entity carries it: the master keeps each card's level, and plays the skill
    // only at the level that this side has paid for.
    m_MyController->UpgradeUnit(cCard.nKey, cEvent.nLevel);
}

// A human opponent's client credits his own gauge.
void BattleScene::OnEventGainExp(const CEventGainExp& cEvent) {
    if (!m_MyController || !IsMatchRunning()) return;
    if (cEvent.eTeam == m_eMyTeam) {
        // Against another player's master, his word on the experience counts ("RpcKillExp").
        if (!Room::IsMaster()) return;
        if (m_BattleMain) m_BattleMain->AddExp(cEvent.nGetExp);
    } else if (m_Bot) {
        m_Bot->AddExp(cEvent.nGetExp);
    }
}

void BattleScene::OnEventPlayEmoticon(const CEventPlayEmoticon& cEvent) {
    if (!m_BattleMain) return;
    const std::vector<int> listKey = m_BattleMain->GetEmoticonKeys();
    if (cEvent.nIndex < std::ssize(listKey)) m_MyController->PlayEmoticon(listKey.at(cEvent.nIndex));
}

}  // namespace wl
