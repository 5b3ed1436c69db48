/*
 * Sets up a unit from its table row and its traits, then hands it to the AI. Initialize runs the
 * steps in a fixed order and calls InitSpecial and InitFSMState, where derived classes add their
 * own parts. The other methods are helpers for those classes: steering, creating room objects and
 * splash damage.
 */
#include "battle/units/unit_controller.h"

#include "battle/ai/patrol_states.h"
#include "battle/entity/effects.h"
#include "battle/entity/entity_manager.h"
#include "battle/entity/entity_models.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/sound/sound_manager.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

// Indexed by SpawnTint, so the order must match that enum.
constexpr const char* kSpawnEffects[] = {"ef_qel_spwan1_pu", "ef_qel_spwan1_re", "ef_qel_spwan1_bl",
                                         "ef_qel_spwan1_gr"};
constexpr float kSplashSeconds = 1.5f;

}  // namespace

void UnitController::Initialize() {
    EntityType = EEntityType::Unit;
    // If the data or the model cannot be had, the unit stays without states or AI routine, and
    // IsInitialized is not set here.
    if (!ReadData(m_nTableKey, TeamType, m_nLevel) || !InitModel(std::make_unique<EntityUnit>())) return;
    EntityController::Initialize();
    if (m_traits.findsFirePoint) m_tfFirePoint = ComUtil::FindChildTransform(Obj(), ComType::DM_POINT_FIRE);
    // Runs after the row and model are there, which overrides may read, and before the first state
    // exists.
    InitSpecial();
    InitFSMState();
    ShowEffect(kSpawnEffects[static_cast<int>(m_traits.tint)], GetPosition());
    SoundManager::Instance().MakeSFX("ingame_unit_spawn", &Obj());
    IsInitialized = true;
}

void UnitController::InitFSMState() {
    AddCreatureStates(MakePatrol(), MakeChase());
    StartRoutine(CoRunAIProc());
}

std::shared_ptr<AIStateBase> UnitController::MakePatrol() const {
    // Only Lanes gets the list of lane points; Straight and Air head for the final point alone.
    Route route = MakeRoute(m_traits.patrol == Patrol::Lanes ? m_EntityMgr->GetPatrolWayPointList(TeamType)
                                                             : m_EntityMgr->GetWayPointFinal(TeamType));
    if (m_traits.patrol == Patrol::Air) {
        return std::make_shared<AIStatePatrolAir>(Obj(), m_fDetectRange, m_fAttackRange, std::move(route));
    }
    return std::make_shared<AIStatePatrol>(Obj(), m_fDetectRange, m_fAttackRange, std::move(route));
}

void UnitController::SetDestination(const Vec3& vTarget) {
    if (m_traits.turnsOnly) return AttackRotation(vTarget);
    EntityController::SetDestination(vTarget);
}

void UnitController::Spawn(std::string_view name, const Vec3& position, NetValues data,
                           const Quat& rotation) {
    Room::CreateRoomObject(std::string(ComType::PREFABS_PATH).append(name), position, rotation,
                           std::move(data));
}

void UnitController::Splash(std::string_view effect, ECondition eCondition, float fTime, float fValue,
                            std::string_view conditionEffect) {
    // Only the master creates the splash, and without a target there is no place for it.
    if (!IsMaster() || !m_Target) return;
    // The radius is the row's first skill value, so a unit that calls this must keep its radius
    // there.
    Spawn("FieldEffectSplash", m_Target->GetPosition(),
          {TeamType, UnitType, Row()._skill_active_1, kSplashSeconds, Stat(EEntityStat::AtkPower), effect,
           Row()._sound_skill_hit, eCondition, fTime, fValue, conditionEffect});
}

void UnitController::RemoveEffect(Ref<Object>& effect) {
    if (effect) effect->Destroy();
    effect = nullptr;
}

void CooldownUnit::AIUpdate() {
    UnitController::AIUpdate();
    // Time adds up at level 0 too, so a unit upgraded late may have its skill ready at once.
    // Zeroing it after a use is left to the derived class.
    if (IsInitialized) m_fSkillElapsedTime += Clock::Delta();
}

}  // namespace wl
