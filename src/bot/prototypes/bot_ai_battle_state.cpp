/*
 * Steps a battle state machine once per update period, using conditions that are set elsewhere.
 */
#include "bot/prototypes/bot_ai_battle_state.h"

#include "core/common/com_type.h"

namespace wl {

Routine BotAIBattleState::CoProcBattleState() {
    while (true) {
        co_await Seconds(ComType::AI_UPDATE_TIME);
        mBattleState = NextState();
    }
}

BotAIBattleState::BATTLE_STATE BotAIBattleState::NextState() const {
    using enum BATTLE_STATE;
    using enum BASETOWER_CONDITION;
    switch (mBattleState) {
        case START:
            return mStartCondition == START_CONDITION::ENEMY_SPAWN ? TOWERBATTLE : START;
        case TOWERBATTLE:
            // The bot's own base is tested first, so defence wins when both bases are under heavy
            // attack.
            if (mMyBaseTowerCondition == MANY_ATTACK) return ALL_DEFENSE;
            return mEnemyBaseTowerCondition == MANY_ATTACK ? ALL_ATTACK : TOWERBATTLE;
        case ALL_DEFENSE:
            // Heavy attack starts this state but only NONE ends it, so conditions in between cause
            // no flicker.
            return mMyBaseTowerCondition == NONE ? TOWERBATTLE : ALL_DEFENSE;
        case ALL_ATTACK:
            return mEnemyBaseTowerCondition == NONE ? TOWERBATTLE : ALL_ATTACK;
    }
    return mBattleState;
}

}  // namespace wl
