/*
 * Sets a building up as a Tower entity and gives it its two states, guard and death, and an attack
 * that neither halts nor turns it first.
 */
#include "battle/entity/building_controller.h"

#include "battle/ai/combat_states.h"
#include "battle/entity/entity_models.h"

namespace wl {

bool BuildingController::InitBuilding(int nKey, ETeam eTeam) {
    EntityType = EEntityType::Tower;
    TeamType = eTeam;
    m_nTableKey = nKey;
    if (!InitModel(std::make_unique<EntityTower>())) return false;
    EntityController::Initialize();
    // Replaces the 1 HP that Initialize gives the Red side in the tutorial.
    m_nHP = m_nMaxHP = MaxHP();
    IsInitialized = true;
    // The attack range is read from the row during Initialize, so the states can only be built
    // after it.
    InitFSMState();
    return true;
}

void BuildingController::InitFSMState() {
    const auto guard = std::make_shared<AIStateTower>(Obj(), m_fAttackRange);
    guard->AddTransition(ETransition::Fight, EAIStateID::Attack);
    guard->AddTransition(ETransition::NoHP, EAIStateID::Die);
    AddState(guard);
    AddState(std::make_shared<AIStateDie>());
}

void BuildingController::AttackStart() {
    if (!IsChkAttackTime()) return;
    CallAll("RpcAttackStart");
    m_fElapsedTime = 0;
}

}  // namespace wl
