/*
 * Sets up a minion from its instantiation data, then starts its patrol AI along the lane's way
 * points.
 */
#include "battle/entity/minion_controller.h"

#include "battle/ai/patrol_states.h"
#include "battle/entity/entity_models.h"

namespace wl {

void MinionController::Initialize() {
    EntityType = EEntityType::Minion;
    if (!ReadData(m_nTableKey, TeamType, m_nLevel, RestOf(*m_listWayPoint))) return;
    if (!InitModel(std::make_unique<EntityMinion>())) return;
    EntityController::Initialize();
    m_nHP = MaxHP();  // Also in the tutorial.
    // Reached only once both data and model are ready; after either early return Initialize starts
    // no AI routine.
    IsInitialized = true;
    InitFSMState();
}

void MinionController::InitFSMState() {
    AddCreatureStates(
        std::make_shared<AIStatePatrolMinion>(Obj(), m_fDetectRange, m_fAttackRange, m_listWayPoint));
    StartRoutine(CoRunAIProc());
}

}  // namespace wl
