/*
 * Runs the bot's thinking as an endless loop that picks a routine by the phase in the shared
 * battle state. Setting has to come before CoThink runs, since the loop reads that state at once.
 * A phase's routine finishes before the phase is read again. The start and tower phases draw a
 * routine by a name built at run time, so those names must match the ones declared in the
 * constructor.
 */
#include "bot/prototypes/bot_ai_think.h"

#include "bot/league/bot_ai.h"
#include "core/tables/table_unit.h"
#include "engine/world/random.h"

namespace wl {

using enum BotAIBattleState::BATTLE_STATE;

BotAIThink::BotAIThink() {
    DeclareRoutine("ThinkStart0", [this] { return ThinkStart0(); });
    DeclareRoutine("ThinkStart1", [this] { return ThinkStart1(); });
    DeclareRoutine("ThinkStart2", [this] { return ThinkStart2(); });
    DeclareRoutine("ThinkTower0", [this] { return ThinkTower0(); });
    DeclareRoutine("ThinkTower1", [this] { return ThinkTower1(); });
    DeclareRoutine("ThinkTower00", [this] { return ThinkTower00(); });
}

void BotAIThink::Setting(Ref<BotAIBattleState> state, Ref<BotAI> bot, std::vector<BattleCard> deck) {
    battleState = state;
    botAi = bot;
    cards = std::move(deck);
    // The lists hold positions in cards, not cards, so cards must keep its order afterwards. A
    // card with no matching list stays in cards only.
    for (int idx = 0; idx < std::ssize(cards); ++idx) {
        if (std::vector<int>* list = ListFor(cards[idx])) list->push_back(idx);
    }
}

std::vector<int>* BotAIThink::ListFor(const BattleCard& card) {
    // A unit with an unlisted attack type ends here with null; a card that is no unit goes on to
    // the skill categories.
    if (const auto unit = TORVA::TBL::table_unit::Data::GetItem(card.nKey); unit && IsUnit(card)) {
        switch (UnitAttackType{unit->_attack_type}) {
            case UnitAttackType::Air:
                return &mUnitAir;
            case UnitAttackType::Range:
                return &mUnitRange;
            case UnitAttackType::Near:
                return &mUnitNear;
            default:
                return nullptr;
        }
    }
    switch (CategoryOf(card)) {
        case SkillCategory::Attack:
            return &mSkillAttack;
        case SkillCategory::Heal:
            return &mSkillHill;
        case SkillCategory::Buff:
            return &mSkillBuff;
        case SkillCategory::Wall:
            return &mSkillWall;
        default:
            return nullptr;
    }
}

Routine BotAIThink::CoThink() {
    // Each branch waits for at least one frame, without which this loop would never hand back
    // control.
    while (true) {
        switch (battleState->mBattleState) {
            case START:
                co_await ThinkStart();
                break;
            case TOWERBATTLE:
                co_await ThinkTowerBattle();
                break;
            case ALL_DEFENSE:
                co_await ThinkAllDefense();
                break;
            case ALL_ATTACK:
                co_await ThinkAllAttack();
                break;
        }
    }
}

RoutineHandle BotAIThink::StartOneOf(const char* prefix, int nCount) {
    // The upper bound is left out: a count of 3 gives "ThinkStart0" to "ThinkStart2".
    return StartRoutine(prefix + std::to_string(Random::Range(0, nCount)));
}

Routine BotAIThink::ThinkStart() {
    const RoutineHandle opening = StartOneOf("ThinkStart", 3);
    co_await opening;
    co_await NextFrame();
}

Routine BotAIThink::ThinkTowerBattle() {
    const RoutineHandle plan = StartOneOf("ThinkTower", 2);
    co_await plan;
    co_await NextFrame();
}

// There is no "ThinkTower01": choosing it is logged, and the thinking goes on.
Routine BotAIThink::ThinkTower0() {
    // The handle is not awaited, so the chosen routine runs beside this one.
    StartOneOf("ThinkTower0", 2);
    co_await NextFrame();
}

// Tests the phase before it waits, so under ThinkTower1 in the TOWERBATTLE phase it returns at
// once.
Routine BotAIThink::CoWhileStarting() {
    while (battleState->mBattleState == START) co_await EndOfFrame();
}

}  // namespace wl
