#pragma once

#include <string>

#include "battle/entity/battle_types.h"
#include "engine/world/object.h"

namespace wl {

class EntityController;

/// A timed status on a unit or minion. Each client runs its own copy; only the master's deals damage.
class BaseCondition {
public:
    virtual ~BaseCondition() = default;

    virtual void Begin() { ClearEffect(); }
    /// Advances by one frame. False when it is over, in which case it has ended itself.
    virtual bool Proc();
    /// Undoes the condition. It may run twice.
    virtual void End() { ClearEffect(); }
    virtual float GetValue() const { return m_fValue; }
    virtual void ClearEffect();

    ECondition GetConditionType() const { return m_eCondition; }
    bool IsDebuff() const { return m_bDebuff; }

protected:
    BaseCondition(EntityController& cOwner, ETeam eAtkTeam, ECondition eCondition, float fTime, float fValue,
                  bool bDebuff, std::string strEffName);

    /// Ends the condition once its time is below 0; false then.
    bool IsTimeLeft();
    Ref<Object> FindPoint(const char* strName) const;
    /// Lets the effect colour the owner's model, if it is of that kind.
    void BindMeshEffect() const;

    Ref<EntityController> m_Onwer;
    ETeam m_eAtkTeam;
    Ref<Object> m_goEffect;
    ECondition m_eCondition;
    float m_fProcTime;  ///< Seconds left.
    float m_fValue;
    bool m_bDebuff;
    std::string m_strEffName;
};

}  // namespace wl
