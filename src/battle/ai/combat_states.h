#pragma once

#include "battle/ai/ai_state_base.h"

namespace wl {

/// Closes in on the target until it is in reach or out of sight.
class AIStateChase : public AIStateBase {
public:
    AIStateChase(Object& trans, float fLostDist, float fAttackDist)
        : AIStateBase(EAIStateID::Chase, trans), m_fDetectDist(fLostDist), m_fAttackDist(fAttackDist) {}

    void Reason(EntityController* cTarget) override;
    void Action(EntityController* cTarget) override;

protected:
    virtual void GiveUp();

    float m_fDetectDist;
    float m_fAttackDist;
};

/// The chase of a unit that charges whenever its skill is ready, and then does not turn back.
class AIStateDash : public AIStateChase {
public:
    using AIStateChase::AIStateChase;

    void Reason(EntityController* cTarget) override;
    void Action(EntityController* cTarget) override;

private:
    void GiveUp() override;
};

/// Attacks for as long as the target stays in reach.
class AIStateAttack : public AIStateBase {
public:
    AIStateAttack(Object& trans, float fAttackDist)
        : AIStateBase(EAIStateID::Attack, trans), m_fAttackDist(fAttackDist) {}

    void Reason(EntityController* cTarget) override;
    void Action(EntityController* cTarget) override;

private:
    float m_fAttackDist;
};

/// A tower that has an owner shoots at whatever is in reach.
class AIStateTower : public AIStateBase {
public:
    AIStateTower(Object& trans, float fAttackDist)
        : AIStateBase(EAIStateID::Attack, trans), m_fAttackDist(fAttackDist) {}

    void Reason(EntityController*) override {}
    void Action(EntityController* cTarget) override;

private:
    float m_fAttackDist;
};

class AIStateDie : public AIStateBase {
public:
    AIStateDie() : AIStateBase(EAIStateID::Die) {}

    void Reason(EntityController*) override {}
    void Action(EntityController*) override {}
};

}  // namespace wl
