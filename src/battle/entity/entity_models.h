#pragma once

#include <vector>

#include "battle/entity/entity_base.h"

namespace wl {

/// What units and minions share: they move, attack by their animation, take conditions and die.
class EntityCreature : public EntityBase {
public:
    bool Initialize(Object& trans, int nKey, ETeam eTeam, int nLevel) override;
    void UpdatePerFrame(int nAnimNameHash, int nAnimTagHash) override;
    void MoveStart() override;
    void MoveEnd() override { SetParameter("IsMove", false); }
    void AttackStart() override;
    void AttackEnd() override { MoveEnd(); }
    void Die() override;
    void AnimEvent(std::string_view strAnimEvent) override;
    void SetLevel(int nLevel) override;

    void AddCondition(std::shared_ptr<BaseCondition> cCondition) override;
    void DelCondition(ECondition eCondition) override;
    void ClearDebuff() override;
    void ClearCondition() override;

protected:
    bool m_bDie = false;

private:
    void TickConditions();

    std::vector<ECondition> m_listCondition;  ///< The kinds that ran out in this frame.
};

class EntityMinion : public EntityCreature {};

/// A unit can also cast a skill and come back to life.
class EntityUnit : public EntityCreature {
public:
    void SkillStart() override;
    void SkillEnd() override { SetParameter("IsSkill", false); }
    void Revive() override;
};

/// A lane tower or a base: it shoots without a wind-up and takes no conditions.
class EntityTower : public EntityBase {
public:
    void AttackStart() override;
    void Die() override;
    void AnimEvent(std::string_view strAnimEvent) override;
    void SetLevel(int nLevel) override { SetLevelStats(nLevel); }
};

/// Has no row, and all its stats are 0.
class EntitySummoner : public EntityBase {
public:
    bool Initialize(Object& trans, int nKey, ETeam eTeam, int nLevel) override;
};

}  // namespace wl
