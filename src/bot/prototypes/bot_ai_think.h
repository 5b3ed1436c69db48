#pragma once

#include <vector>

#include "battle_scene/hand/battle_card.h"
#include "bot/prototypes/bot_ai_battle_state.h"

namespace wl {

class BotAI;

/// A trial picker of strategies for each phase of a match. None of them plays a card yet.
class BotAIThink : public Component {
public:
    BotAIThink();

    /// Takes the deck and sorts it by kind.
    void Setting(Ref<BotAIBattleState> state, Ref<BotAI> bot, std::vector<BattleCard> deck);
    Routine CoThink();

    std::vector<BattleCard> cards;
    std::vector<int> mSkillAttack, mSkillBuff, mSkillHill, mSkillWall;
    std::vector<int> mUnitAir, mUnitRange, mUnitNear;

private:
    std::vector<int>* ListFor(const BattleCard& card);
    /// Starts the routine named by the prefix and a random number below `nCount`.
    RoutineHandle StartOneOf(const char* prefix, int nCount);

    Routine ThinkStart();
    Routine ThinkStart0() { return CoWhileStarting(); }
    Routine ThinkStart1() { return CoWhileStarting(); }
    Routine ThinkStart2() { return CoWhileStarting(); }
    Routine ThinkTowerBattle();
    Routine ThinkTower0();
    Routine ThinkTower00() { co_await NextFrame(); }
    Routine ThinkTower1() { return CoWhileStarting(); }
    Routine ThinkAllAttack() { co_await NextFrame(); }
    Routine ThinkAllDefense() { co_await NextFrame(); }
    Routine CoWhileStarting();

    Ref<BotAIBattleState> battleState;
    Ref<BotAI> botAi;
};

}  // namespace wl
