/*
 * Holds the picture of a match that the trial bot thinks with: the phase, the standing of towers
 * on both sides and the unit counts. The fields are public, so whoever drives the match writes
 * them directly. BotAIThink reads mBattleState on each turn of its loop, so writing that one field
 * steers which strategy runs next.
 */
#pragma once

#include "engine/world/component.h"

namespace wl {

/// A trial state machine for the phase of a match. Whoever uses it has to set its conditions.
class BotAIBattleState : public Component {
public:
    enum class TOWER_CONDITION {
        AI_TOPTOWER_NONE_BOTTOWER_NONE,
        AI_TOPTOWER_NONE_BOTTOWER_MINE,
        AI_TOPTOWER_MINE_BOTTOWER_NONE,
        AI_TOPTOWER_MINE_BOTTOWER_MINE,
    };
    enum class TOWER_BATTLE_CONDITION { NONE, TOWER_NONE_FIGHT, TOWER_MINE_FIGHT, TOWER_ENEMT_FIGHT };
    enum class BASETOWER_CONDITION { NONE, ATTACK, MANY_ATTACK };
    enum class START_CONDITION { NONE, ENEMY_SPAWN };
    enum class BATTLE_STATE { START, TOWERBATTLE, ALL_DEFENSE, ALL_ATTACK };

    Routine CoProcBattleState();

    void CheckStartCondition() {}
    void CheckTowerBattleCondition() {}
    void CheckBaseTowerCondition() {}

    // Empty braces set each enum to zero, its first enumerator, so the phase begins at START;
    // putting another enumerator first would change that.
    TOWER_CONDITION mMyTowerCondition{};
    TOWER_CONDITION mEnemyTowerCondition{};
    TOWER_BATTLE_CONDITION mTopTowerBattleCondition{};
    TOWER_BATTLE_CONDITION mBotTowerBattleCondition{};
    BASETOWER_CONDITION mMyBaseTowerCondition{};
    BASETOWER_CONDITION mEnemyBaseTowerCondition{};
    START_CONDITION mStartCondition{};
    BATTLE_STATE mBattleState{};
    int nEnemyUnitCount = 0;
    int nMyUnitCount = 0;
    int nTopEnemyUnitCount = 0;
    int nTopMyUnitCount = 0;
    int nBotEnemyUnitCount = 0;
    int nBotMyUnitCount = 0;

private:
    BATTLE_STATE NextState() const;
};

}  // namespace wl
