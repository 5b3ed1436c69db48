/*
 * Fills the battle page with the deck's cards, the master skill and the minion timer, and passes a
 * tower change on to the score board and the message queue.
 */
#include "battle_scene/standalone/ui_battle.h"

#include "battle/entity/entity_manager.h"
#include "battle_scene/standalone/skill_buttons.h"
#include "battle_scene/standalone/ui_battle_minion.h"
#include "battle_scene/standalone/ui_battle_score.h"
#include "battle_scene/standalone/ui_battle_system_message.h"
#include "battle_scene/standalone/ui_battle_unit_slot.h"
#include "core/events/event_manager.h"
#include "core/player/data_manager.h"

namespace wl {
namespace {

constexpr int kMasterSkillKey = 101;

}  // namespace

void UIBattle::Initialize() {
    UIBase::Initialize();
    m_EntityMgr = EntityManager::Instance();
    m_EventMgr = CEventManager::Instance();

    const std::vector<int> deck = m_DataMgr->GetReadyDeckList();
    // The shorter list decides: with five slots, eight cards fill five and three cards leave two
    // slots uninitialised.
    for (std::size_t i = 0; i < deck.size() && i < m_UnitSlot.size(); ++i) m_UnitSlot[i]->Initialize(deck[i]);
    m_UIMasterSkill->Initialize(kMasterSkillKey);
    // Comes before SetSpawnMinion, which starts counting the cool time that is loaded here.
    m_fMinionCoolTime = m_UIMinion->Initialize();
    m_UIMinion->SetSpawnMinion();
}

void UIBattle::ChangeTower(ETeam eTeam, ETowerType eType) {
    m_UIScore->DisplayTower(eTeam, eType);
    m_uiBtlMsg->DisplayOccuTower();
}

}  // namespace wl
