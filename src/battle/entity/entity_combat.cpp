// The fighting half of the entity controller: attacks, skills, damage, conditions, heals and death.
#include "battle/conditions/conditions.h"
#include "battle/entity/effects.h"
#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "battle/fields/damage_shield.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/body.h"
#include "engine/world/log.h"
#include "engine/world/random.h"

namespace wl {

// Attacking

void EntityController::AttackStart() {
    // Stops even while the next attack is not yet due, so that an entity within reach waits on the
    // spot instead of walking on into its target.
    if (m_Entity->IsMoving) TraceEnd();
    if (IsChkAttackTime() && !IsUnableAttack()) BeginAttack();
}

// The turn is made before the call goes out, so the motion starts facing the target. Setting the
// elapsed time to 0 starts the wait for the next attack; AIUpdate counts it up again.
void EntityController::BeginAttack() {
    TraceEnd();
    AttackRotation();
    CallAll("RpcAttackStart");
    m_fElapsedTime = 0;
}

void EntityController::SetRpcAttackStart() {
    if (!IsInitialized) return;
    PlaySoundHere(Row()._sound_attack);
    m_Entity->AttackStart();
}

void EntityController::Attack() {
    // The master alone deals the blow. Hitted itself passes it on to the other client, so a blow
    // from both copies would count twice.
    if (IsMaster() && m_Target) m_Target->Hitted(TeamType, UnitType, Truncate(Stat(EEntityStat::AtkPower)));
}

void EntityController::AttackEnd() {
    if (m_Entity) m_Entity->AttackEnd();
}

void EntityController::ChangeAttackSpeed() {
    constexpr float kBreather = 0.1f;
    if (!m_Entity) return;
    m_Entity->AttackSpeed();
    // The seconds from one attack to the next: a speed of 2 gives 0.5 + 0.1 = 0.6.
    m_fAttackDelay = 1 / Stat(EEntityStat::AtkSpeed) + kBreather;
}

void EntityController::ArrowShot() { AimAndShoot("BaseArrow", "ef_qel_fire1"); }

void EntityController::AimAndShoot(std::string_view strArrow, std::string_view strEffect,
                                   const NetValues& more) {
    // The turn comes first because it carries the fire point along, and Shoot reads that point's
    // position for the arrow's start.
    if (IsMaster()) AttackRotation();
    Shoot(strArrow, strEffect, more);
}

void EntityController::Shoot(std::string_view strArrow, std::string_view strEffect, const NetValues& more) {
    constexpr int kNoAttackEffects = 0;
    // InitUnitData looks for a fire point only for Range and Air units; an entity without one
    // shoots nothing.
    if (!IsMaster() || !m_Target || !m_tfFirePoint) return;
    // The values are known by their place alone, so the order must match what the arrow reads. The
    // caller's own values follow from the seventh place on. The target goes as a view id, which
    // means the same entity on both clients, as a pointer would not.
    NetValues data{TeamType,         UnitType, m_Target->ViewID, Stat(EEntityStat::AtkPower),
                   kNoAttackEffects, strEffect};
    data.insert(data.end(), more.begin(), more.end());
    Room::CreateRoomObject(fmt::format("{}{}", ComType::PREFABS_PATH, strArrow), m_tfFirePoint->Position(),
                           {}, std::move(data));
}

// Skills

void EntityController::ActiveSkill() {
    if (!IsUnableAttack()) CallAll("RpcActiveSkill");
}

void EntityController::ActiveSkill(const Vec3& vPos) {
    if (!IsUnableAttack()) CallAll("RpcActiveSkill", vPos);
}

void EntityController::SetRpcSkillStart() {
    if (!IsInitialized) return;
    m_Entity->SkillStart();
    // Keeps IsUnableAttack true, and with it attacks, further skills and movement shut off, until
    // SetRpcSkillEnd.
    m_bSkillActivate = true;
    if (!Row()._sound_skill_start.empty()) SoundManager::Instance().MakeSFX(Row()._sound_skill_start, &Obj());
}

void EntityController::SetRpcSkillStart(const Vec3& vPos) {
    AttackRotation(vPos);
    EntityController::SetRpcSkillStart();
}

// On the master the call to all reaches RpcSkillEnd, which clears the due mark. On the other
// client the mark stays until the master's call arrives. Should the master be gone by then,
// AIProcStart on the new master finds the mark and ends the skill, which would otherwise block the
// entity for good.
void EntityController::SkillEnd() {
    m_bSkillEndDue = m_bSkillActivate;
    if (IsMaster()) CallAll("RpcSkillEnd");
}

void EntityController::RpcSkillEnd() {
    m_bSkillEndDue = false;
    SetRpcSkillEnd();
}

void EntityController::SetRpcSkillEnd() {
    if (m_Entity) m_Entity->SkillEnd();
    m_bSkillActivate = false;
}

// Damage

void EntityController::Hitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff,
                              const std::string& strHitEff) {
    // The other client drops a hit on an entity that is not set up; so must this one, to agree with it.
    if (eTeam == TeamType || !IsInitialized) return;
    // The raw values are sent, before shield or conditions have changed them. Each client then
    // works out the damage on its own copy; sending the reduced value would reduce it twice.
    CallOthers("RpcHitted", eTeam, eAtkType, nAtkValue, nAtkEff, strHitEff);
    SetRpcHitted(eTeam, eAtkType, nAtkValue, nAtkEff, strHitEff);
}

void EntityController::RpcHitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff,
                                 const std::string& strHitEff) {
    // A side or attack type out of range is reported and dropped; the checks on the next line drop
    // a hit in silence, since they can fail in ordinary play.
    if (!Accept(IsSide(eTeam) && eAtkType != UnitAttackType::END, "RpcHitted")) return;
    if (IsInitialized && eTeam != TeamType) SetRpcHitted(eTeam, eAtkType, nAtkValue, nAtkEff, strHitEff);
}

bool EntityController::IsShelteredFrom(UnitAttackType eAtkType) const {
    return IsInSwarm && (eAtkType == UnitAttackType::Range || eAtkType == UnitAttackType::Air);
}

// Applies a hit to this client's copy and returns the damage after shield and Weakness, or 0 when
// the hit did not count. The order matters: the shield sees the hit before Immune can void it, and
// Weakness comes last, so it enlarges only what the shield let through.
int EntityController::SetRpcHitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff,
                                   const std::string& strHitEff) {
    if (m_bDie || IsShelteredFrom(eAtkType)) return 0;
    if (m_Shield) nAtkValue = m_Shield->CheckDamage(nAtkValue);
    if (HasCondition(ECondition::Immune)) return 0;
    if (nAtkValue > 0 && HasCondition(ECondition::Weakness)) {
        const auto fDamage = static_cast<float>(nAtkValue);
        // The condition's value is the extra share: 0.5 on a hit of 30 gives 15 + 30 = 45.
        nAtkValue = Truncate(m_Entity->GetConditionValue(ECondition::Weakness) * fDamage + fDamage);
    }

    m_nHP = Minus(m_nHP, nAtkValue);
    // A hit that the shield brought down to 0 still gets this far, so it shows its effect and can
    // knock the entity back.
    ActiveHitEffect(strHitEff);
    if (m_nHP > 0) {
        CheckAttackEffect(eTeam, nAtkEff, nAtkValue);
        ShowHP();
    } else {
        Kill(eTeam);
    }
    return nAtkValue;
}

void EntityController::ActiveHitEffect(const std::string& strHitEff) {
    // Without a breast point ShowEffectAt shows nothing, and the sound alone marks the hit.
    // InitCreatureBody looks that point up for minions and units only.
    ShowEffectAt(strHitEff.empty() ? fmt::format("ef_qel_hit{}", Random::Range(1, 4)) : strHitEff,
                 m_tfPointBreast);
    PlaySoundHere(Row()._sound_hit);
}

void EntityController::CheckAttackEffect(ETeam /*eAtkTeam*/, int nAtkEffect, int /*nAtkValue*/) {
    constexpr float kKnockbackForce = 200;
    const auto push = [this](const Vec3& force) {
        // Multiplying by the mass makes the push equal for light and heavy bodies: 200 on a mass
        // of 3 is a force of 600, which moves it like 200 on a mass of 1.
        if (m_Rigid) m_Rigid->AddForce(force * m_Rigid->Mass());
    };

    // Airborne is tested first, so a hit that carries both bits throws the entity up and does not
    // knock it back.
    if (ComUtil::IsBitActive(nAtkEffect, ComType::ATK_EFF_AIRBORNE)) {
        TraceEnd();
        push(kUp * ComType::AIRBORNE_FORCE);
        // What never left the ground would never land, and so never act again.
        IsAirborne = m_Rigid && m_Rigid->IsThrown();
        ShowEffectAt("ef_qel_tornado", m_tfPointBreast);
    } else if (ComUtil::IsBitActive(nAtkEffect, ComType::ATK_EFF_KNOCKBACK)) {
        TraceEnd();
        m_Entity->Hitted();
        // The push goes against the entity's own facing, wherever the hit came from.
        push(-Obj().Forward() * kKnockbackForce);
    }
}

void EntityController::OnCollisionBegin(Collider& other) {
    // Landing ends what CheckAttackEffect began; until then IsUnableAttack holds the entity back.
    if (other.Obj().Tag() == ComType::TAG_NAME_GROUND) IsAirborne = false;
}

// Death

void EntityController::Kill(ETeam eKillerTeam) {
    // Carried out directly and not through SetTransition: both clients reach this death from the
    // same hit, so nothing needs to be sent.
    ExecuteTransition(ETransition::NoHP);
    // From here on SetRpcHitted returns at its first line, so an entity dies and pays out its
    // experience once. AIStop returns early too, which keeps its StopAllRoutines from ending the
    // death routine started below.
    m_bDie = true;
    // The last hit may have taken it below 0, which the gauge would otherwise be given as a
    // negative share.
    m_nHP = 0;
    ShowHP();
    const int nExp = m_Entity->DeathExp();
    if (m_EntityMgr->CheckKillExp(GetPosition(), eKillerTeam, nExp)) {
        CEventManager::Instance().ExcuteEvent(CEventGainExp(eKillerTeam, nExp));
    }
    StartRoutine(CoDie());
}

void EntityController::BeginDeath() {
    TraceEnd();
    m_Entity->Die();
    ShowGauge(false);
    // The entity leaves the manager at once, while its object stays in the scene for the fall.
    m_EntityMgr->DelController(*this);
    PlaySoundHere(Row()._sound_death);
}

Routine EntityController::CoDie() {
    // CoFall returns only on a client that is master, so the object is destroyed from one side. If
    // the master leaves during the fall, the client that takes over finishes the job.
    co_await CoFall();
    Room::Destroy(Obj());
}

Routine EntityController::CoFall() {
    BeginDeath();
    co_await Seconds(1);
    // Done before the wait for mastership, so that each client clears the conditions of its own
    // copy.
    m_Entity->ClearCondition();
    co_await CoUntilMaster();
}

Routine EntityController::CoUntilMaster() {
    while (!IsMaster()) co_await NextFrame();
}

void EntityController::OnDestroy() {
    // The other client's copy can go before its own death routine has cleared the effects left standing.
    if (!m_Entity) return;
    for (const auto& [eKind, cCondition] : m_Entity->GetConditions()) cCondition->ClearEffect();
}

// Conditions

void EntityController::SetCondition(ETeam eAtkTeam, ECondition eCondition, float fTime, float fValue,
                                    float fRange, bool bDebuff, const std::string& strEffName,
                                    bool bEffParentRot) {
    if (m_bDie) return;
    CallAll("RpcCondition", eAtkTeam, eCondition, fTime, fValue, fRange, bDebuff, strEffName, bEffParentRot);
}

void EntityController::RpcCondition(ETeam eAtkTeam, ECondition eCondition, float fTime, float fValue,
                                    float fRange, bool bDebuff, const std::string& strEffName,
                                    bool bEffParentRot) {
    if (!Accept(IsSide(eAtkTeam), "RpcCondition") || eCondition >= ECondition::END || !m_Entity) return;
    // A shield is an object on the model and not an entry among the conditions, so it branches off
    // before one is made.
    if (eCondition == ECondition::Shield) return AttachShield(Truncate(fValue), fTime);
    // Immune turns away debuffs only; helpful conditions still get through.
    if (bDebuff && HasCondition(ECondition::Immune)) return;
    AddCondition(MakeCondition(*this, eAtkTeam, eCondition, fTime, fValue, fRange, bDebuff, strEffName,
                               bEffParentRot));
}

void EntityController::AddCondition(std::shared_ptr<BaseCondition> cCondition) {
    if (m_Entity) m_Entity->AddCondition(std::move(cCondition));
}

void EntityController::DelCondition(ECondition eCondition) {
    if (m_Entity) m_Entity->DelCondition(eCondition);
}

void EntityController::ClearDebuff() {
    if (m_Entity) m_Entity->ClearDebuff();
}

void EntityController::ChangeState(int nState) {
    if (m_Entity) m_Entity->ChangeState(nState);
}

void EntityController::AttachShield(int nHp, float fTime) {
    // Looked up here because m_tfPointBreast is filled for minions and units only, and a shield
    // may go to others.
    const Ref<Object> breast = ComUtil::FindChildTransform(Obj(), ComType::DM_POINT_BREAST);
    if (!breast) return;
    // The old shield has to go first. Left in place, it would run out later, and its callback
    // would take down the new one.
    DetachShield();
    const Ref<Object> effect = AttachEffect("ef_qel_s_guard", breast);
    if (effect) m_Shield = effect->Get<DamageShield>();
    if (m_Shield) m_Shield->Initialize(this, nHp, fTime, {this, &EntityController::DetachShield});
}

void EntityController::DetachShield() {
    if (m_Shield) m_Shield->Obj().Destroy();
    m_Shield = nullptr;
}

// Heals

void EntityController::ReceiveHeal(ETeam eAtkTeam, int nValue, const std::string& strEffName,
                                   const std::string& strEffPoint) {
    CallAll("RpcReceiveHeal", eAtkTeam, nValue, strEffName, strEffPoint);
}

void EntityController::RpcReceiveHeal(ETeam eAtkTeam, int nValue, const std::string& strEffName,
                                      const std::string& strEffPoint) {
    if (!Accept(IsSide(eAtkTeam), "RpcReceiveHeal") || m_bDie) return;
    // Healing stops at the full value: 90 of 100 and a heal of 30 gives 100.
    m_nHP = std::min(Plus(m_nHP, nValue), MaxHP());
    if (!strEffName.empty()) {
        const Ref<Object> point = ComUtil::FindChildTransform(Obj(), strEffPoint);
        // The effect is null when the point is, so the point is known to exist where it is
        // dereferenced.
        if (const Ref<Object> effect = ShowEffectAt(strEffName, point)) ComUtil::SetParent(*point, *effect);
    }
    ShowHP();
}

}  // namespace wl
