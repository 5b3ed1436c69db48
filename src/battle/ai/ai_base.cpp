/*
 * Runs a state machine: states are added to a list, transitions choose the current one among them,
 * and a routine steps the AI at a fixed interval.
 */
#include "battle/ai/ai_base.h"

#include "core/common/com_type.h"
#include "engine/world/log.h"
#include "net/client/client_manager.h"

namespace wl {

std::shared_ptr<AIStateBase> AIBase::FindState(EAIStateID eStateID) const {
    for (const auto& state : m_listAIState) {
        if (state->STATE_ID() == eStateID) return state;
    }
    return nullptr;
}

void AIBase::AddState(std::shared_ptr<AIStateBase> cAIState) {
    if (!cAIState) return Log::Error("AddState Error: Null reference is not allowed..");
    if (FindState(cAIState->STATE_ID())) {
        return Log::Error("AddState Error: Trying to add a state that was already inside the list");
    }
    // The first state added becomes the current one, so the order of adding sets the start.
    if (!m_CurState) {
        m_CurState = cAIState;
        m_eCurStateID = cAIState->STATE_ID();
    }
    m_listAIState.push_back(std::move(cAIState));
}

void AIBase::DeleteState(EAIStateID eStateID) {
    if (eStateID == EAIStateID::None) {
        // FindState gives null for an absent ID. As AddState refuses null, that matches no entry
        // and erase returns 0.
        Log::Error("DeleteState Error: StateID is not allowed");
    } else if (std::erase(m_listAIState, FindState(eStateID)) == 0) {
        Log::Error("DeleteState Error: The state passed was not on the list. Impossible to delete it");
    }
}

void AIBase::ExecuteTransition(ETransition eTransition) {
    if (eTransition == ETransition::None) {
        return Log::Error("ExecuteTransition Error: Null transition is not allowed");
    }
    if (!m_CurState) return Log::Error("CurState is null.. TransitionID : {}", EnumName(eTransition));

    const EAIStateID eNext = m_CurState->GetState(eTransition);
    // When GetState answers None, the current state stays.
    if (eNext == EAIStateID::None) return;
    m_eCurStateID = eNext;
    if (auto next = FindState(eNext)) m_CurState = std::move(next);
}

Routine AIBase::CoRunAIProc() {
    // Without the master role the routine ends at once, and gaining the role later does not resume
    // it.
    if (!Room::IsMaster()) co_return;
    while (!m_bDie && !ClientManager::Instance().IsGameFinished) {
        AIStateProc();
        co_await Seconds(ComType::AI_UPDATE_TIME);
    }
}

}  // namespace wl
