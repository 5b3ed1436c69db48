/*
 * Runs a league opponent whose pace, upgrade limit and use of minions come from one table row,
 * chosen by the player's league. Starting builds the deck and skill lists before play begins. Each
 * cycle then either deals with a saved card or goes through a timed upgrade, a timed free skill
 * and a unit pick, in that order.
 */
#include "bot/league/bot_ai.h"

#include <algorithm>
#include <limits>

#include "core/player/data_manager.h"
#include "engine/world/random.h"

namespace wl {
namespace {

constexpr float kSkillPeriod = 12;
constexpr int kSkillGroupSize = 3;

struct Strength {
    int lastLeague;
    float speed;
    float thinkTime;
    int upgradeCap;
    bool playsMinions;
};

// Rows must stay in ascending order of lastLeague, because the lookup is a binary search.
constexpr Strength kStrengths[] = {
    {100, 1, 0.1f, 3, true},  //
    {102, 1, 1, 0, true},
    {103, 1, 1, 1, true},
    {104, 1, 0.5f, 1, true},
    {106, 1, 0.5f, 2, false},
    {std::numeric_limits<int>::max(), 1.5f, 0.1f, 3, false},
};

const Strength& StrengthFor(int nLeagueKey) {
    // Finds the first row whose lastLeague is not below the key: 100 gets the first row, 105 the
    // one for 106. The last row holds the largest int, so the search cannot run off the end.
    return *std::ranges::lower_bound(kStrengths, nLeagueKey, {}, &Strength::lastLeague);
}

const Strength& CurrentStrength() { return StrengthFor(DataManager::Instance().m_MyInfo.league_key); }

}  // namespace

float BotAI::ThinkTimeFor(int nLeagueKey) { return StrengthFor(nLeagueKey).thinkTime; }

void BotAI::StartGame(const std::vector<int>& keys) {
    cards = {BattleCard(ComType::FIXED_MINION_KEY)};
    AddCards(keys);
    m_fMultiplyTime = CurrentStrength().speed;

    // This bot uses healing as it does any other help for its own units.
    ListSkills();
    // CastFreeSkill draws its help for own units from mSkillBuff alone, so healing cards must be
    // in that list.
    mSkillBuff.insert(mSkillBuff.end(), mSkillHill.begin(), mSkillHill.end());
    StartPlaying();
}

float BotAI::DoubledSpeed() const { return 2 * CurrentStrength().speed; }

Routine BotAI::CoCycle() {
    // While a card is being saved for, neither timed step is looked at.
    if (PlaySavedCard()) co_return;
    co_await CheckUpgrade();
    co_await CheckSkill();
    PlayCard(CheckUnit());
}

int BotAI::GetRandomUnitDeck() const {
    const bool bMinions = CurrentStrength().playsMinions;
    const auto choices =
        CardsWhere([&](const BattleCard& card) { return IsUnit(card) || (bMinions && IsMinion(card)); });
    // Index 0 is the minion card, so a deck without units falls back on minions even in leagues
    // that leave them out of the draw.
    return choices.empty() ? 0 : Random::Pick(choices);
}

int BotAI::GetRandomUpgradeUnitDeck() const {
    const int nCap = CurrentStrength().upgradeCap;
    // The comparison is strict: with a cap of 3, a card at level 2 can still be raised, and at
    // level 3 it drops out.
    const auto choices = CardsWhere(
        [&](const BattleCard& card) { return (IsUnit(card) || IsMinion(card)) && card.nLevel < nCap; });
    return choices.empty() ? -1 : Random::Pick(choices);
}

Routine BotAI::CheckUpgrade() {
    return CoTimedStep(UnitUpgradeTime, kUpgradePeriod, [this] {
        if (const int idx = GetRandomUpgradeUnitDeck(); idx >= 0) Upgrade(idx);
    });
}

Routine BotAI::CheckSkill() {
    return CoTimedStep(SkillTime, kSkillPeriod, [this] { CastFreeSkill(); });
}

void BotAI::CastFreeSkill() {
    const BotBoard board = Board();
    // Enemies in the bot's half come first; for its own units, below, the enemy's half does.
    const EntityList enemies =
        FirstGroupOf(kSkillGroupSize, board.GetYUnitsIPlace(), board.GetYUnitsYPlace());
    // CastOn gives false for an empty group, and only then do the bot's own units get their turn.
    if (!mSkillAttack.empty() && CastOn(Random::Pick(mSkillAttack), enemies)) return;

    const EntityList own = FirstGroupOf(kSkillGroupSize, board.GetIUnitsYPlace(), board.GetIUnitsIPlace());
    if (!mSkillBuff.empty()) CastOn(Random::Pick(mSkillBuff), own);
}

}  // namespace wl
