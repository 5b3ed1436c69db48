#pragma once

#include <memory>
#include <vector>

#include "battle/ai/ai_state_base.h"
#include "battle/entity/synced_behaviour.h"

namespace wl {

/// The state machine of an entity. Only the master decides; the other client follows its transitions.
class AIBase : public SyncedBehaviour {
public:
    /// Before the first frame.
    virtual void Initialize() {}
    /// Every frame, on every client.
    virtual void AIUpdate() {}
    virtual void AIFixedUpdate() {}
    /// One decision.
    virtual void AIStateProc() {}

    /// The first state added is the current one.
    void AddState(std::shared_ptr<AIStateBase> cAIState);
    void DeleteState(EAIStateID eStateID);
    /// Null when there is none.
    std::shared_ptr<AIStateBase> FindState(EAIStateID eStateID) const;
    void ExecuteTransition(ETransition eTransition);

    /// On the master, decides ten times a second until the entity dies or the match is over.
    Routine CoRunAIProc();
    bool IsChkAttackTime() const { return m_fAttackDelay <= m_fElapsedTime; }

    EAIStateID CurStateID() const { return m_eCurStateID; }
    AIStateBase* CurState() const { return m_CurState.get(); }
    bool IsDead() const { return m_bDie; }

    bool m_bDie = false;
    float m_fAttackDelay = 2;
    float m_fElapsedTime = 0;      ///< Since the last attack began.
    float m_fCorrectDistance = 0;  ///< The entity's size, which is taken off every distance to it.
    std::vector<std::shared_ptr<AIStateBase>> m_listAIState;
    std::shared_ptr<AIStateBase> m_CurState;
    EAIStateID m_eCurStateID = EAIStateID::None;
    bool m_bSkillActivate = false;

private:
    void OnStart() override { Initialize(); }
    void OnFrame() override { AIUpdate(); }
};

}  // namespace wl
