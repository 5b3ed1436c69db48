/*
 * Turns a table row into an entity's stats and passes its motions and sounds on to the animator
 * and the sound manager. Initialize binds the scene object first, then the row, then the level and
 * the speeds, since the later steps read the row. A stat is the sum of three layers. A setter
 * changes one layer, and for the two speeds CheckSpeed then has the controller read the sum back
 * and send it to the animator through MoveSpeed or AttackSpeed.
 */
#include "battle/entity/entity_base.h"

#include "battle/conditions/base_condition.h"
#include "battle/entity/entity_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/world/log.h"

namespace wl {

EntityBase::EntityBase()
    : m_nAnimTagIdle(AnimHash("Idle")),
      m_nAnimTagMove(AnimHash("Move")),
      m_nAnimTagAttack(AnimHash("Attack")) {}

EntityBase::~EntityBase() = default;

void EntityBase::Attach(Object& trans) {
    m_Transform = trans;
    m_Animator = trans.Get<Animator>();
    m_Controller = trans.Get<EntityController>();
}

bool EntityBase::Initialize(Object& trans, int nKey, ETeam eTeam, int nLevel) {
    Attach(trans);
    m_TblData = TORVA::TBL::table_unit::Data::GetItem(nKey);
    if (!m_TblData) {
        Log::Error("Missing Table Data.. Key:{}", nKey);
        return false;
    }
    // SetLevelStats reads the row without a check, so an override of SetLevel that uses it can
    // only run once the row is found.
    SetLevel(nLevel);
    // The speeds have no step per level. They are written straight to the base, without
    // CheckSpeed, so the controller has to call ChangeAttackSpeed itself during its set-up.
    FindStat(EEntityStat::AtkSpeed)->base = m_TblData->_attack_speed;
    FindStat(EEntityStat::MovSpeed)->base = m_TblData->_move_speed;
    m_eTeamType = eTeam;
    return true;
}

// Motions

void EntityBase::MoveSpeed() { SetParameter("MoveSpeed", GetStatValue(EEntityStat::MovSpeed)); }

void EntityBase::AttackSpeed() { SetParameter("AttackSpeed", GetStatValue(EEntityStat::AtkSpeed)); }

void EntityBase::ChangeState(int nState) {
    SetTrigger("TriState");
    SetParameter("State", static_cast<float>(nState));
}

void EntityBase::SetTrigger(std::string_view name) {
    if (m_Animator) m_Animator->SetTrigger(name);
}

void EntityBase::SetParameter(std::string_view name, float value) {
    if (m_Animator) m_Animator->SetFloat(name, value);
}

void EntityBase::PlaySound(const std::string& name) {
    if (!name.empty()) SoundManager::Instance().MakeSFX(name, m_Transform);
}

// Stats

void EntityBase::SetLevelStats(int nLevel) {
    const auto& row = *m_TblData;
    // With a base of 100 and a step of 20, level 3 gives 160; level 1 already counts one step.
    const auto atLevel = [nLevel](int base, int step) { return static_cast<float>(base + nLevel * step); };
    m_nLevel = nLevel;
    FindStat(EEntityStat::HP)->base = atLevel(row._base_hp, row._inc_hp);
    FindStat(EEntityStat::HpRec)->base = atLevel(row._base_recoverhp, row._inc_recoverhp);
    FindStat(EEntityStat::AtkPower)->base = atLevel(row._base_attackpower, row._inc_attackpower);
}

EntityBase::Stat* EntityBase::FindStat(EEntityStat eStat) {
    const auto index = static_cast<std::size_t>(eStat);
    return index < m_aStat.size() ? &m_aStat[index] : nullptr;
}

float EntityBase::GetStatValue(EEntityStat eStat) const {
    const auto index = static_cast<std::size_t>(eStat);
    if (index >= m_aStat.size()) return 0;
    return m_aStat[index].base + m_aStat[index].buff + m_aStat[index].item;
}

void EntityBase::SetBuffValue(EEntityStat eStat, float fValue) {
    // With base 10, item 2 and a value of 0.5 the buff is 6 and the stat 18. The same call again
    // gives 18 again, and a value of 0 takes the buff away.
    if (Stat* stat = FindStat(eStat)) stat->buff = (stat->base + stat->item) * fValue;
    CheckSpeed(eStat);
}

void EntityBase::SetItemValue(EEntityStat eStat, float fValue, bool bPct) {
    // Items add up, and a share is taken of the base alone, so their order does not matter: 0.1
    // twice on a base of 50 adds 5 and 5.
    if (Stat* stat = FindStat(eStat)) stat->item += bPct ? stat->base * fValue : fValue;
    CheckSpeed(eStat);
}

void EntityBase::ResetItemValue(EEntityStat eStat) {
    if (Stat* stat = FindStat(eStat)) stat->item = 0;
    CheckSpeed(eStat);
}

// Call it after the layer is written, because the controller reads the new sum at once.
void EntityBase::CheckSpeed(EEntityStat eStat) {
    if (eStat == EEntityStat::AtkSpeed) m_Controller->ChangeAttackSpeed();
    if (eStat == EEntityStat::MovSpeed) m_Controller->ChangeMoveSpeed();
}

float EntityBase::GetConditionValue(ECondition eCondition) const {
    const auto found = m_dicCondition.find(eCondition);
    // An absent condition counts as 0, which adds nothing where the value is used as a share.
    return found == m_dicCondition.end() ? 0 : found->second->GetValue();
}

}  // namespace wl
