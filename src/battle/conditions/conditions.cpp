/*
 * Implements the conditions and the factory that picks a class for each kind. Begin applies a
 * condition and shows its effect, Proc counts it down, and End takes it back. Stat conditions
 * write a buff value, ticking ones deal damage at intervals on the master, and control ones stop
 * the owner and set its pose. Begin clears an earlier effect first, so beginning again leaves no
 * second one behind.
 */
#include "battle/conditions/conditions.h"

#include "battle/entity/effects.h"
#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "battle_scene/world_hud/motion_trail.h"
#include "core/common/com_type.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

/// The animator's "State" at rest; a stun's and a hold's poses go by their own numbers.
constexpr int kNoPose = 0;

EEntityStat StatOf(ECondition eCondition) {
    switch (eCondition) {
        case ECondition::HpRecovery:
            return EEntityStat::HpRec;
        case ECondition::AttackPow:
            return EEntityStat::AtkPower;
        case ECondition::AtkSpeed:
            return EEntityStat::AtkSpeed;
        case ECondition::MoveSpeed:
            return EEntityStat::MovSpeed;
        default:
            // Kinds without a stat here, such as Heal or Shield, get END, which is then passed to
            // SetBuffValue like a real stat.
            return EEntityStat::END;
    }
}

}  // namespace

std::shared_ptr<BaseCondition> MakeCondition(EntityController& cOwner, ETeam eAtkTeam, ECondition eCondition,
                                             float fTime, float fValue, float fRange, bool bDebuff,
                                             const std::string& strEffName, bool bEffParentRot) {
    using std::make_shared;
    switch (eCondition) {
        case ECondition::Stun:
            return make_shared<ConditionStun>(cOwner, eAtkTeam, fTime, strEffName);
        case ECondition::DOT:
            return make_shared<ConditionDOT>(cOwner, eAtkTeam, fTime, fValue, strEffName);
        case ECondition::Immune:
            return make_shared<ConditionImmune>(cOwner, eAtkTeam, fTime, strEffName);
        case ECondition::Hold:
            return make_shared<ConditionHold>(cOwner, eAtkTeam, fTime, strEffName);
        case ECondition::Weakness:
            return make_shared<ConditionWeakness>(cOwner, eAtkTeam, fTime, fValue, strEffName);
        case ECondition::TransDamage:
            return make_shared<ConditionTransDamage>(cOwner, eAtkTeam, fTime, fValue, fRange, strEffName);
        default:
            // Serves the remaining kinds, and is the one class that takes bDebuff from the caller;
            // the others fix it in their constructors.
            return make_shared<ConditionStat>(cOwner, eAtkTeam, eCondition, fTime, fValue, bDebuff,
                                              strEffName, bEffParentRot);
    }
}

// Stats

void ConditionStat::Begin() {
    ClearEffect();
    if (!m_Onwer) return;
    m_eStat = StatOf(m_eCondition);
    m_Onwer->GetEntity()->SetBuffValue(m_eStat, m_fValue);
    if (!m_strEffName.empty()) ShowLook();
}

void ConditionStat::ShowLook() {
    const Ref<Object> root = FindPoint(ComType::DM_POINT_ROOT);
    m_goEffect = ShowEffectAt(m_strEffName, root, m_bEffParentRot ? m_Onwer->Obj().Rotation() : Quat());
    if (!m_goEffect) return;
    // An effect with a trail is given the owner to follow instead of being parented to the root
    // point or bound to the model.
    if (const Ref<MotionTrail> trail = m_goEffect->Get<MotionTrail>()) {
        trail->Initialize(&m_Onwer->Obj());
    } else {
        m_goEffect->SetParent(root);
        BindMeshEffect();
    }
}

void ConditionStat::End() {
    // Writes 0 instead of subtracting the value, so running twice makes no difference to the
    // request.
    if (m_Onwer) m_Onwer->GetEntity()->SetBuffValue(m_eStat, 0);
    ClearEffect();
}

// Damage

void TickingCondition::Begin() {
    ClearEffect();
    m_fTime = 0;
}

bool TickingCondition::Proc() {
    m_fTime += Clock::Delta();
    if (m_fTime >= 1) {
        // Time left drops by whole seconds at a tick, not by frame. A time of 2 goes to 1, 0 and
        // -1, and 2.5 goes to 1.5, 0.5 and -0.5: three ticks either way. Every client counts, but
        // damage is the master's alone.
        m_fProcTime -= 1;
        if (Room::IsMaster()) DealDamage();
        m_fTime = 0;
    }
    // BaseCondition::Proc would also take off the frame's time and shorten the condition. As the
    // check follows the damage, the final tick still hurts.
    return IsTimeLeft();
}

void ConditionDOT::Begin() {
    TickingCondition::Begin();
    if (m_strEffName.empty()) return;
    m_goEffect = AttachEffect(m_strEffName, FindPoint(ComType::DM_POINT_BREAST));
    BindMeshEffect();
}

void ConditionDOT::DealDamage() {
    // The value is cut to a whole number after the test, so 0.5 passes it and hits for 0.
    if (m_fValue != 0) m_Onwer->Hitted(m_eAtkTeam, UnitAttackType::All, Truncate(m_fValue));
}

void ConditionTransDamage::DealDamage() {
    const auto& manager = EntityManager::Instance();
    for (const auto& ally : manager.FindTeamList(m_Onwer->GetPosition(), m_Onwer->TeamType, m_fRange)) {
        // The search is centred on the owner and covers its own team, so the owner has to be left
        // out by its ViewID.
        if (ally->ViewID == m_Onwer->ViewID) continue;
        ally->Hitted(m_eAtkTeam, UnitAttackType::All, Truncate(m_fValue), 0, m_strEffName);
    }
}

// Control

void ConditionHold::Begin() {
    ClearEffect();
    if (m_Onwer->IsDead()) return;
    m_Onwer->TraceEnd();
    // The pose number is the enumerator's value, 13 for Hold and 9 for Stun, so reordering
    // ECondition would change the poses.
    m_Onwer->ChangeState(static_cast<int>(ECondition::Hold));
    // The name merely decides whether an effect is shown; which one is fixed here.
    if (!m_strEffName.empty())
        m_goEffect = ShowEffectAt("ef_qel_master_hold", FindPoint(ComType::DM_POINT_ROOT));
}

void ConditionHold::End() {
    ClearEffect();
    m_Onwer->ChangeState(kNoPose);
}

ConditionStun::ConditionStun(EntityController& cOwner, ETeam eAtkTeam, float fTime, std::string strEffName)
    : BaseCondition(cOwner, eAtkTeam, ECondition::Stun, fTime, 0, true, std::move(strEffName)),
      m_Animator(cOwner.Obj().Get<Animator>()) {}

void ConditionStun::Begin() {
    ClearEffect();
    // Without an animator the stun does nothing to the owner, and End skips its part by the same
    // test.
    if (!m_Animator) return;
    m_Onwer->TraceEnd();
    m_Onwer->ChangeState(static_cast<int>(ECondition::Stun));
    if (m_strEffName.empty()) return;
    m_goEffect = ShowEffectAt(m_strEffName, FindPoint(ComType::DM_POINT_HP));
    BindMeshEffect();
}

void ConditionStun::End() {
    ClearEffect();
    if (!m_Animator) return;
    m_Animator->SetInt("State", kNoPose);
    m_Onwer->m_Target = nullptr;
}

void ConditionImmune::Begin() {
    ClearEffect();
    // Happens once, at the start, and concerns the debuffs present at that moment.
    m_Onwer->ClearDebuff();
}

}  // namespace wl
