#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/entity/battle_types.h"
#include "core/tables/table_unit.h"
#include "engine/world/object.h"

namespace wl {

class Animator;
class BaseCondition;
class EntityController;

/// What an entity is: its row, level, stats and conditions, and the motions that show them. It knows
/// nothing of the network; every client works out the same from the same row.
class EntityBase {
public:
    /// Shared, so that a condition outlives a removal that its own tick brings about.
    using Conditions = std::map<ECondition, std::shared_ptr<BaseCondition>>;

    EntityBase();
    virtual ~EntityBase();

    /// False, with an error in the log, when the row is missing.
    virtual bool Initialize(Object& trans, int nKey, ETeam eTeam, int nLevel);
    virtual void UpdatePerFrame(int /*nAnimNameHash*/, int /*nAnimTagHash*/) {}
    virtual void FixedUpdatePerFrame() {}

    // Motions

    virtual void MoveStart() {}
    virtual void MoveEnd() {}
    virtual void MoveSpeed();
    virtual void AttackStart() {}
    virtual void Attack() {}
    virtual void AttackEnd() {}
    virtual void AttackSpeed();
    virtual void SkillStart() {}
    virtual void SkillEnd() {}
    virtual void Hitted() { SetTrigger("TriHitted"); }
    virtual void ChangeState(int nState);
    virtual void Die() {}
    virtual void Revive() {}
    virtual void AnimEvent(std::string_view /*strAnimEvent*/) {}

    // Stats: each is base + buff + item

    const TORVA::TBL::table_unit::Row& GetTableData() const { return m_TblData; }
    virtual int DeathExp() const { return m_TblData ? m_TblData->_exp : 0; }
    virtual void SetLevel(int /*nLevel*/) {}
    float GetStatValue(EEntityStat eStat) const;
    /// Replaces the buff with that share of base + item.
    void SetBuffValue(EEntityStat eStat, float fValue);
    /// Adds to the item layer: the value or, with `bPct`, that share of the base.
    void SetItemValue(EEntityStat eStat, float fValue, bool bPct);
    void ResetItemValue(EEntityStat eStat);
    /// Tells the controller when the stat is one of the two speeds.
    void CheckSpeed(EEntityStat eStat);

    // Conditions: at most one of each kind

    virtual void AddCondition(std::shared_ptr<BaseCondition> /*cCondition*/) {}
    virtual void DelCondition(ECondition /*eCondition*/) {}
    virtual void ClearDebuff() {}
    virtual void ClearCondition() {}
    bool IsActiveCondition(ECondition eCondition) const { return m_dicCondition.contains(eCondition); }
    float GetConditionValue(ECondition eCondition) const;
    const Conditions& GetConditions() const { return m_dicCondition; }

    /// By the tag of the present animation state.
    bool IsMoving = false;
    bool IsAttacking = false;

protected:
    struct Stat {
        float base = 0;
        float buff = 0;
        float item = 0;
    };

    void Attach(Object& trans);
    void SetLevelStats(int nLevel);
    /// Null for what is not one of the five.
    Stat* FindStat(EEntityStat eStat);

    // These do nothing without an animator.
    void SetTrigger(std::string_view name);
    void SetParameter(std::string_view name, float value);
    /// The sound follows the entity.
    void PlaySound(const std::string& name);

    Ref<Object> m_Transform;
    Ref<Animator> m_Animator;
    TORVA::TBL::table_unit::Row m_TblData;
    Ref<EntityController> m_Controller;
    int m_nLevel = 0;
    ETeam m_eTeamType = ETeam::End;
    std::array<Stat, static_cast<int>(EEntityStat::END)> m_aStat;
    Conditions m_dicCondition;
    int m_nAnimTagIdle;
    int m_nAnimTagMove;
    int m_nAnimTagAttack;
};

}  // namespace wl
