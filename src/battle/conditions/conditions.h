#pragma once

#include <memory>

#include "battle/conditions/base_condition.h"

namespace wl {

class Animator;

/// Raises a stat by a share of itself, or lowers it for a negative value.
class ConditionStat : public BaseCondition {
public:
    ConditionStat(EntityController& cOwner, ETeam eAtkTeam, ECondition eCondition, float fTime, float fValue,
                  bool bDebuff, std::string strEffName, bool bEffParentRot)
        : BaseCondition(cOwner, eAtkTeam, eCondition, fTime, fValue, bDebuff, std::move(strEffName)),
          m_bEffParentRot(bEffParentRot) {}

    void Begin() override;
    void End() override;

private:
    void ShowLook();

    EEntityStat m_eStat = EEntityStat::END;
    bool m_bEffParentRot;
};

/// Deals damage once a second: a time of T gives floor(T) + 1 ticks, the last of which ends it.
class TickingCondition : public BaseCondition {
public:
    void Begin() override;
    bool Proc() override;

protected:
    using BaseCondition::BaseCondition;
    virtual void DealDamage() = 0;

private:
    float m_fTime = 0;  ///< Since the last tick.
};

/// Poison or fire on the owner.
class ConditionDOT : public TickingCondition {
public:
    ConditionDOT(EntityController& cOwner, ETeam eAtkTeam, float fTime, float fValue, std::string strEffName)
        : TickingCondition(cOwner, eAtkTeam, ECondition::DOT, fTime, fValue, true, std::move(strEffName)) {}

    void Begin() override;

private:
    void DealDamage() override;
};

/// Hurts the owner's allies around it, and never the owner.
class ConditionTransDamage : public TickingCondition {
public:
    ConditionTransDamage(EntityController& cOwner, ETeam eAtkTeam, float fTime, float fValue, float fRange,
                         std::string strEffName)
        : TickingCondition(cOwner, eAtkTeam, ECondition::TransDamage, fTime, fValue, true,
                           std::move(strEffName)),
          m_fRange(fRange) {}

private:
    void DealDamage() override;

    float m_fRange;
};

/// The owner cannot move, but can still attack.
class ConditionHold : public BaseCondition {
public:
    ConditionHold(EntityController& cOwner, ETeam eAtkTeam, float fTime, std::string strEffName)
        : BaseCondition(cOwner, eAtkTeam, ECondition::Hold, fTime, 0, true, std::move(strEffName)) {}

    void Begin() override;
    void End() override;
};

/// The owner can neither move nor attack, and forgets its target.
class ConditionStun : public BaseCondition {
public:
    ConditionStun(EntityController& cOwner, ETeam eAtkTeam, float fTime, std::string strEffName);

    void Begin() override;
    void End() override;

private:
    Ref<Animator> m_Animator;
};

/// Ends the owner's debuffs, and keeps new ones and all damage away.
class ConditionImmune : public BaseCondition {
public:
    ConditionImmune(EntityController& cOwner, ETeam eAtkTeam, float fTime, std::string strEffName)
        : BaseCondition(cOwner, eAtkTeam, ECondition::Immune, fTime, 0, false, std::move(strEffName)) {}

    void Begin() override;
};

/// The owner takes that share more damage.
class ConditionWeakness : public BaseCondition {
public:
    ConditionWeakness(EntityController& cOwner, ETeam eAtkTeam, float fTime, float fValue,
                      std::string strEffName)
        : BaseCondition(cOwner, eAtkTeam, ECondition::Weakness, fTime, fValue, true, std::move(strEffName)) {}
};

/// The class that serves the kind, given those of the values that it uses.
std::shared_ptr<BaseCondition> MakeCondition(EntityController& cOwner, ETeam eAtkTeam, ECondition eCondition,
                                             float fTime, float fValue, float fRange, bool bDebuff,
                                             const std::string& strEffName, bool bEffParentRot);

}  // namespace wl
