// The controller's set-up, frame, thinking and movement. Its fighting is in entity_combat.cpp.
#include "battle/entity/entity_controller.h"

#include "battle/ai/combat_states.h"
#include "battle/entity/effects.h"
#include "battle/entity/entity_manager.h"
#include "battle_scene/world_hud/hud_controller.h"
#include "battle_scene/world_hud/hud_follow_target.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/nav/path_agent.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/world/clock.h"
#include "engine/world/log.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

constexpr float kBadgeStay = 1;

// Level 3 and Red give "3_Red". Every side but Red comes out as Blue, so InitHUD tests for Neutral
// before it asks.
std::string LevelBadge(int nLevel, ETeam eTeam) {
    return fmt::format("{}_{}", nLevel, eTeam == ETeam::Red ? "Red" : "Blue");
}

}  // namespace

EntityController::EntityController() {
    using Self = EntityController;
    // These names must match the strings given to CallAll and CallOthers letter for letter, and
    // each handler's parameters the arguments sent with them.
    Handle("RpcTransition", Sender::Master, &Self::RpcTransition);
    Handle("RpcTrace", Sender::Master, &Self::RpcTrace);
    Handle("RpcTraceEnd", Sender::Master, &Self::RpcTraceEnd);
    Handle("RpcAttackStart", Sender::Master, &Self::RpcAttackStart);
    // Two handlers share this name, with and without a position. Overload picks the function
    // meant, since the bare name would be ambiguous.
    Handle("RpcActiveSkill", Sender::Master, Overload<>::Of(&Self::RpcActiveSkill));
    Handle("RpcActiveSkill", Sender::Master, Overload<const Vec3&>::Of(&Self::RpcActiveSkill));
    Handle("RpcSkillEnd", Sender::Master, &Self::RpcSkillEnd);
    Handle("RpcHitted", Sender::Master, &Self::RpcHitted);
    Handle("RpcCondition", Sender::Master, &Self::RpcCondition);
    Handle("RpcReceiveHeal", Sender::Master, &Self::RpcReceiveHeal);
    DeclareMessage("OnAnimEvent", [this](std::string_view strAnimEvent) { OnAnimEvent(strAnimEvent); });
}

EntityController::~EntityController() = default;

// Hands the test's result back unchanged, so that a handler can check its arguments and report a
// bad one in a single condition.
bool EntityController::Accept(bool bFits, std::string_view strCall) {
    // Once a scene for each call: a line for each of a flood would cost more than the flood.
    if (!bFits) {
        Log::WriteOncePerScene(
            Log::Level::Warning,
            fmt::format("Dropped the call \"{}\": an argument is out of range; the same is "
                        "dropped without a word from now on",
                        strCall));
    }
    return bFits;
}

// Set-up

bool EntityController::InitModel(std::unique_ptr<EntityBase> cEntity) {
    m_Trans = Obj();
    // The type, side, level and key must be set by the caller before this; the model is built from
    // them.
    if (!IsSide(TeamType) || !IsLevel(m_nLevel)) {
        Refuse("no such side or level");
        return false;
    }
    if (!cEntity->Initialize(Obj(), m_nTableKey, TeamType, m_nLevel)) {
        Refuse("no such unit");
        return false;
    }
    // Kept only after it was set up in full, so a null m_Entity means there is no usable model.
    // While the model sets itself up, calls that it makes back to the controller, such as
    // ChangeMoveSpeed, find null here and return.
    m_Entity = std::move(cEntity);
    return true;
}

// Needs InitModel to have succeeded, since the row and the stats are read through the model. The
// components come first because the steps after them use the body, collider and path agent.
// Joining the manager comes last, so that others meet the entity only when its side, type, HP and
// view id are in place.
void EntityController::Initialize() {
    m_EntityMgr = EntityManager::Instance();
    m_ResMgr = ResourceManager::Instance();
    m_Animator = Obj().GetInTree<Animator>();
    m_Rigid = Obj().Get<Body>();
    m_Collider = Obj().Get<Collider>();
    m_PathAgent = Obj().Get<PathAgent>();

    if (EntityType != EEntityType::Summoner) InitUnitData();
    // The flag for air units depends on UnitType, which InitUnitData has just read from the row.
    ComUtil::SetLayer(Obj(), TeamType, UnitType == UnitAttackType::Air);
    if (EntityType == EEntityType::Minion || EntityType == EEntityType::Unit) InitCreatureBody();

    OwnerID = View().OwnerId();
    ViewID = View().Id();
    KeepPose();
    if (m_PathAgent) {
        SetAgentSpeed(Stat(EEntityStat::MovSpeed));
        SetDestination(m_vCurPos);
    }
    InitHUD();
    m_EntityMgr->AddController(*this);
}

void EntityController::InitUnitData() {
    UnitType = static_cast<UnitAttackType>(Row()._attack_type);
    const bool bSparringPartner = ClientManager::Instance().m_bTuto && TeamType == ETeam::Red;
    // In the tutorial a Red entity starts with 1 HP, so any hit that does damage kills it.
    m_nHP = bSparringPartner ? 1 : MaxHP();
    // The model wrote its speed without telling the controller, so this sets the first attack
    // delay and the animator's speed.
    ChangeAttackSpeed();
    // InitFSMState builds the states from these ranges and therefore has to run after this.
    m_fDetectRange = Row()._sight_range;
    m_fAttackRange = Row()._range;
    m_fSkillCoolTime = static_cast<float>(Row()._active_cooltime);
    m_fCorrectDistance = Row()._unit_size;
    if (UnitType == UnitAttackType::Range || UnitType == UnitAttackType::Air) {
        m_tfFirePoint = ComUtil::FindChildTransform(Obj(), ComType::DM_POINT_FIRE);
    }
    InitPathFinding();
}

void EntityController::InitCreatureBody() {
    m_tfPointBreast = ComUtil::FindChildTransform(Obj(), ComType::DM_POINT_BREAST);
    m_tfPointRoot = ComUtil::FindChildTransform(Obj(), ComType::DM_POINT_ROOT);
    Obj().SetLocalScale(Vec3(Row()._scale));
    const Ref<CapsuleCollider> capsule = m_Collider.As<CapsuleCollider>();
    if (m_PathAgent && capsule) m_PathAgent->SetRadius(capsule->m_radius);
}

void EntityController::InitPathFinding() {
    // Only the master's agent steers; two would each move their own copy. Fliers are left out, as
    // Fly moves them. AIProcStart calls this again, so that a client that has become master
    // switches its agent on.
    if (m_PathAgent && UnitType != UnitAttackType::Air) m_PathAgent->SetEnabled(IsMaster());
}

// Links the states of a creature that walks its lane; a null chase gets the common one. An attack
// has no direct way back to patrol: when the target moves off, Detected leads to the chase, and
// from there Lost leads to patrol.
void EntityController::AddCreatureStates(std::shared_ptr<AIStateBase> patrol,
                                         std::shared_ptr<AIStateBase> chase) {
    if (!chase) chase = std::make_shared<AIStateChase>(Obj(), m_fDetectRange, m_fAttackRange);
    const std::shared_ptr<AIStateBase> attack = std::make_shared<AIStateAttack>(Obj(), m_fAttackRange);

    patrol->AddTransition(ETransition::Detected, EAIStateID::Chase);
    patrol->AddTransition(ETransition::Fight, EAIStateID::Attack);
    chase->AddTransition(ETransition::Lost, EAIStateID::Patrol);
    chase->AddTransition(ETransition::Fight, EAIStateID::Attack);
    attack->AddTransition(ETransition::Detected, EAIStateID::Chase);
    for (const auto& state : {patrol, chase, attack}) {
        // Death can come in any of the three, so each needs this way out. The death state gets
        // none.
        state->AddTransition(ETransition::NoHP, EAIStateID::Die);
        AddState(state);
    }
    AddState(std::make_shared<AIStateDie>());
}

// Gauge and level

// As for a base, the gauge is made before its point is looked for.
void EntityController::InitHUD() {
    const Ref<Object> gauge = UIManager::Instance().LoadHUD(EUIHUD::HPGauge);
    if (!gauge) return;
    const Ref<Object> head = ComUtil::FindChildTransform(Obj(), ComType::DM_POINT_HP);
    // The anchor is a child of the entity itself, set at the head point's place, so the gauge goes
    // along with the entity but not with that point's own motion inside the model.
    AttachGauge(*gauge, head ? Obj().AddChild("HUDRoot", Obj().ToLocal(head->Position())) : Ref<Object>());
    if (!m_HUD_HP) return;

    if (TeamType == ETeam::Red) m_HUD_HP->ChangeGaugeSprite("Red_Gage_Bg", "Red_Gage");
    if (TeamType == ETeam::Blue) m_HUD_HP->ChangeGaugeSprite("Blue_Gage_Bg", "Blue_Gage");
    m_HUD_HP->SetSprite(TeamType == ETeam::Neutral ? "None" : LevelBadge(m_nLevel, TeamType), kBadgeStay);
}

// Without an anchor the gauge has nothing to follow and takes itself away at its first frame: it is nobody's
// from the start, and the hits before that frame show on no gauge, as those after it.
void EntityController::AttachGauge(Object& gauge, const Ref<Object>& anchor) {
    // Cleared first, so that each early return leaves no gauge. The methods that show something on
    // it test for that.
    m_HUD_HP = {};
    const Ref<HUDFollowTarget> follow = gauge.Get<HUDFollowTarget>();
    if (!anchor || !follow) return;
    m_HUD_HP = gauge.Get<HUDController>();
    if (!m_HUD_HP) return;
    follow->m_Target = anchor;
    follow->m_CamUI = Camera::ForLayer("UI");
    follow->m_CamGame = Camera::Main();
}

void EntityController::ShowHP() {
    // 30 HP of 120 fills a quarter. The cast keeps the HP from being divided as a whole number.
    if (m_HUD_HP) m_HUD_HP->SetGauge(static_cast<float>(m_nHP) / Stat(EEntityStat::HP));
}

void EntityController::ShowGauge(bool bShow) {
    if (m_HUD_HP) m_HUD_HP->SetEnable(bShow);
}

void EntityController::SetLevel(int nLevel) {
    if (m_Entity) m_Entity->SetLevel(nLevel);
}

void EntityController::LevelupComplete(int nLevel) {
    m_nLevel = nLevel;
    // The level that an entity is born with is set before the managers are known, and shows no effect.
    if (m_ResMgr) ShowEffect("ef_lvup_001", GetPosition());
    // A new level changes the full value, so the gauge moves even if the HP does not: 60 of 100 is
    // 0.6, but 60 of 120 is 0.5.
    ShowHP();
    if (m_HUD_HP) m_HUD_HP->SetSprite(LevelBadge(nLevel, TeamType), kBadgeStay);
}

void EntityController::PlaySoundHere(const std::string& strSound) const {
    // Tied to the place and not to the object, so a death sound does not depend on the entity that
    // is about to go.
    if (!strSound.empty()) SoundManager::Instance().MakeSFX_Position(strSound, GetPosition());
}

// Frame

void EntityController::AIUpdate() {
    if (!IsInitialized) return;
    m_fElapsedTime += Clock::Delta();
    if (m_Animator) m_AnimStateInfo = m_Animator->CurrentState();
    // The animation state is read just before, so the model judges by this frame's state and not
    // by the last one's.
    m_Entity->UpdatePerFrame(m_AnimStateInfo.nameHash, m_AnimStateInfo.tagHash);
    if (UnitType == UnitAttackType::Air && IsMaster()) Fly();
    FollowPose();
}

void EntityController::Fly() {
    // In the other states, such as an attack, a flier hovers where it is.
    const bool bTravelling = m_eCurStateID == EAIStateID::Patrol || m_eCurStateID == EAIStateID::Chase;
    // After the match nothing steers a flier, so it would leave the field.
    if (!bTravelling || IsUnableControl() || ClientManager::Instance().IsGameFinished) return;
    // Scaled by the frame time, so the pace does not depend on the frame rate: a speed of 3 over
    // 0.02 seconds moves it 0.06 forward.
    Obj().SetPosition(GetPosition() + Obj().Forward() * Stat(EEntityStat::MovSpeed) * Clock::Delta());
}

void EntityController::OnAnimEvent(std::string_view strAnimEvent) {
    if (m_Entity) m_Entity->AnimEvent(strAnimEvent);
}

// Thinking

void EntityController::AIStateProc() {
    // No thinking during an attack motion: Attack and Shoot read m_Target when the blow falls, and
    // a new choice here would redirect it.
    if (!m_Entity || m_Entity->IsAttacking || !m_CurState) return;
    // A tower is never kept, so that any creature that comes into sight takes its place.
    const bool bKeepTarget = m_Target && m_Target->EntityType != EEntityType::Tower &&
                             !m_Target->IsNoTarget() &&
                             m_Target->DistanceFrom(GetPosition()) <= m_fDetectRange;
    // A creature once chosen is kept while it stays in sight. With a range of 8, one at 7.5 is not
    // given up for another at 2, which spares the entity from turning to and fro. The search may
    // find nobody, and the states are then handed null.
    if (!bKeepTarget) m_Target = m_EntityMgr->FindTarget(GetPosition(), TeamType, m_fDetectRange, UnitType);
    // Reason comes first and may change the state. m_CurState is read again for Action, so it is
    // then the new state that acts.
    m_CurState->Reason(m_Target);
    m_CurState->Action(m_Target);
}

void EntityController::AIProcStart() {
    if (!IsMaster() || m_bDie || EntityType == EEntityType::Summoner) return;
    // Ends a routine that may still be running; with two, the entity would think twice as often.
    AIStop();
    InitPathFinding();
    // A skill that ended while no master was there to announce it is closed here.
    if (m_bSkillEndDue) SkillEnd();
    StartRoutine(CoRunAIProc());
}

void EntityController::AIStop() {
    if (!IsMaster() || m_bDie || EntityType == EEntityType::Summoner) return;
    TraceEnd();
    // This ends every routine of the entity, not just its thinking, which is why a dead entity
    // must not get this far.
    StopAllRoutines();
    OnRoutinesStopped();
}

void EntityController::SetTransition(ETransition eTransition) {
    // A unit's first decision comes during its set-up, when only the other client would carry it out.
    if (IsInitialized) CallAll("RpcTransition", eTransition);
}

void EntityController::RpcTransition(ETransition eTransition) {
    // Tested again on arrival, since the copy that receives the call may not be set up yet.
    if (IsInitialized) ExecuteTransition(eTransition);
}

bool EntityController::HasCondition(ECondition eCondition) const {
    return m_Entity && m_Entity->IsActiveCondition(eCondition);
}

bool EntityController::IsUnableAttack() const {
    return IsAirborne || m_bSkillActivate || m_bDie || HasCondition(ECondition::Stun);
}

bool EntityController::IsUnableControl() const {
    // Hold is tested here and not in IsUnableAttack: a held entity cannot walk but can still
    // attack.
    return !IsInitialized || IsUnableAttack() || HasCondition(ECondition::Hold);
}

// Moving

void EntityController::SetDestination(const Vec3& vTarget) {
    if (m_PathAgent) m_PathAgent->SetDestination(vTarget);
}

void EntityController::SetAgentSpeed(float fSpeed) {
    // A strong slow can push the sum below 0: base 3 with a buff value of -1.5 gives 3 - 4.5 =
    // -1.5, which becomes 0.
    if (m_PathAgent) m_PathAgent->SetMaxSpeed(std::max(fSpeed, 0.f));
}

void EntityController::Trace() {
    // The states may ask for this at each thought, so a walk already under way is not sent again.
    // Both flags are needed: m_bTrace says that it was ordered, IsMoving that the animation has
    // taken it up.
    if (!m_Entity || IsUnableControl() || (m_Entity->IsMoving && m_bTrace)) return;
    const float fSpeed = Stat(EEntityStat::MovSpeed);
    EntityController::RpcTrace(fSpeed);
    // The speed travels with the call, so the other client walks at the master's figure and not at
    // its own.
    CallOthers("RpcTrace", fSpeed);
}

void EntityController::RpcTrace(float fSpeed) {
    if (!m_Entity) return;
    m_bTrace = true;
    m_Entity->MoveStart();
    SetAgentSpeed(fSpeed);
}

void EntityController::TraceEnd() {
    if (!m_Entity) return;
    StandStill();
    // Whatever stops an entity on the other client, a death, a stun or a knock, stops it here too; a late
    // stop from there would only halt a master's unit that has moved on.
    if (IsMaster()) CallOthers("RpcTraceEnd");
}

void EntityController::RpcTraceEnd() {
    if (m_Entity) StandStill();
}

void EntityController::StandStill() {
    m_bTrace = false;
    m_Entity->MoveEnd();
    SetAgentSpeed(0);
    // The speed of 0 alone would leave the old destination in place, and the next RpcTrace, which
    // sets only the speed, would start off toward it.
    SetDestination(GetPosition());
}

void EntityController::ChangeMoveSpeed() {
    if (!m_Entity) return;
    m_Entity->MoveSpeed();
    // The states go on naming destinations for a stunned or held entity; only its speed of 0 keeps it there.
    const bool bPinned = HasCondition(ECondition::Stun) || HasCondition(ECondition::Hold);
    SetAgentSpeed(bPinned ? 0 : Stat(EEntityStat::MovSpeed));
}

void EntityController::AttackRotation() {
    if (m_Target) AttackRotation(m_Target->GetPosition());
}

void EntityController::AttackRotation(const Vec3& vPos) {
    const Vec3 direction = vPos - GetPosition();
    // Turns about the upright axis only, so a target higher up does not tilt the model. One
    // straight above or below gives no heading, and the entity keeps the one it has.
    if (direction.x != 0 || direction.z != 0) Obj().SetRotation(YawRotation(YawOf(direction)));
}

void EntityController::LookAtRotation() {
    constexpr float kTurnRate = 5;
    if (!m_Target) return;
    const Quat facing = LookRotation(m_Target->GetPosition() - GetPosition());
    // Covers a share of the remaining angle each frame, so the turn slows toward its end: at 0.02
    // seconds the share is 0.1, and 90 degrees shrink to 81, then to 72.9.
    Obj().SetRotation(Slerp(Obj().Rotation(), facing, kTurnRate * Clock::Delta()));
}

}  // namespace wl
