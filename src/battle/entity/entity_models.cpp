/*
 * Turns what happens to an entity into animator parameters, sounds and calls back to its
 * controller. The controller drives the model, and animation events return through `AnimEvent` to
 * `Attack` or `ArrowShot`. Creatures also own their conditions, one per kind, which tick each
 * frame until death.
 */
#include "battle/entity/entity_models.h"

#include "battle/conditions/base_condition.h"
#include "battle/entity/entity_controller.h"

namespace wl {

// Units and minions

bool EntityCreature::Initialize(Object& trans, int nKey, ETeam eTeam, int nLevel) {
    if (!EntityBase::Initialize(trans, nKey, eTeam, nLevel)) return false;
    MoveStart();
    return true;
}

void EntityCreature::UpdatePerFrame(int /*nAnimNameHash*/, int nAnimTagHash) {
    IsMoving = nAnimTagHash == m_nAnimTagMove;
    IsAttacking = nAnimTagHash == m_nAnimTagAttack;
    // Death stops the ticking but does not itself empty the map.
    if (!m_bDie) TickConditions();
}

void EntityCreature::TickConditions() {
    // A tick's damage can kill the entity, whose death may empty the map; so no iterator outlives a tick.
    for (auto next = m_dicCondition.begin(); next != m_dicCondition.end();) {
        // A copy, so the shared pointer keeps the condition alive while `Proc` runs, even if the
        // map drops it.
        const auto [eKind, cCondition] = *next;
        if (!cCondition->Proc()) m_listCondition.push_back(eKind);
        // Searches by key, so it works when the entry is gone: after kind 3 of 1, 3, 5 it finds 5,
        // and in an emptied map the end.
        next = m_dicCondition.upper_bound(eKind);
    }
    for (const ECondition eKind : m_listCondition) DelCondition(eKind);
    m_listCondition.clear();
}

void EntityCreature::MoveStart() {
    MoveEnd();
    MoveSpeed();
    SetParameter("IsMove", true);
}

void EntityCreature::AttackStart() {
    MoveEnd();
    AttackSpeed();
    SetTrigger("TriAttack");
}

void EntityCreature::Die() {
    m_bDie = true;
    SetTrigger("TriDie");
    SetParameter("IsDie", true);
    PlaySound(m_TblData->_sound_death);
}

void EntityCreature::AnimEvent(std::string_view strAnimEvent) {
    if (strAnimEvent == "atk") {
        m_Controller->Attack();
    } else if (strAnimEvent == "fire") {
        m_Controller->ArrowShot();
    } else {
        return;
    }
    PlaySound(m_TblData->_sound_attack);
}

void EntityCreature::SetLevel(int nLevel) {
    // The stats come first, so that `LevelupComplete` finds the new ones.
    SetLevelStats(nLevel);
    m_Controller->LevelupComplete(nLevel);
}

void EntityCreature::AddCondition(std::shared_ptr<BaseCondition> cCondition) {
    // `emplace` would keep an old entry of the same kind, so that one is ended first.
    DelCondition(cCondition->GetConditionType());
    m_dicCondition.emplace(cCondition->GetConditionType(), cCondition);
    cCondition->Begin();
}

void EntityCreature::DelCondition(ECondition eCondition) {
    // The entry leaves the map before `End` runs, so a nested call for the same kind finds nothing
    // and `End` is not repeated.
    if (const auto entry = m_dicCondition.extract(eCondition)) entry.mapped()->End();
}

void EntityCreature::ClearDebuff() {
    // Walks a copy, because `DelCondition` alters the map.
    for (const auto& [eKind, cCondition] : Conditions(m_dicCondition)) {
        if (cCondition->IsDebuff()) DelCondition(eKind);
    }
}

void EntityCreature::ClearCondition() {
    while (!m_dicCondition.empty()) DelCondition(m_dicCondition.begin()->first);
}

// Units

void EntityUnit::SkillStart() {
    MoveEnd();
    SetTrigger("TriSkill");
    SetParameter("IsSkill", true);
    PlaySound(m_TblData->_sound_skill_start);
}

void EntityUnit::Revive() {
    m_bDie = false;
    SetTrigger("TriRevive");
    SetParameter("IsDie", false);
    PlaySound(m_TblData->_sound_skill_start);
}

// Towers and bases

void EntityTower::AttackStart() { m_Controller->ArrowShot(); }

void EntityTower::Die() {
    constexpr int kFallen = 2;
    SetParameter("State", kFallen);
    PlaySound(m_TblData->_sound_death);
}

void EntityTower::AnimEvent(std::string_view strAnimEvent) {
    if (strAnimEvent != "fire") return;
    m_Controller->ArrowShot();
    PlaySound(m_TblData->_sound_attack);
}

// Summoners

bool EntitySummoner::Initialize(Object& trans, int /*nKey*/, ETeam /*eTeam*/, int /*nLevel*/) {
    // Does not call `EntityBase::Initialize`; key, team and level go unused.
    Attach(trans);
    return true;
}

}  // namespace wl
