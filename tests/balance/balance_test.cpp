// The figures in docs/balance.md take minutes to repeat; these few matches catch the grossest slips.

#include <gtest/gtest.h>

#include "balance/workers.h"
#include "core/tables/catalogue.h"

namespace wl::balance {
namespace {

class Balance : public testing::Test {
protected:
    void SetUp() override { TORVA::TBL::LoadBuiltTables(); }
};

// The side listed first plays Blue and the bot plays Red. Red must therefore win the idle player's
// match, and Blue the one with the starter deck.
TEST_F(Balance, TheFirstOpponentsBeatAnIdlePlayerAndLoseToAPlainOne) {
    for (const Side& bot : {Side{Who::MissionBot, {}, 1}, Side{Who::LeagueBot, {}, 101}}) {
        SCOPED_TRACE(bot.key);
        const auto outcomes = PlayMatches({{{Who::Idle}, bot}, {{Who::Reference, kStarterDeck}, bot}}, 1);
        EXPECT_EQ(outcomes[0].winner, ETeam::Red);
        EXPECT_EQ(outcomes[1].winner, ETeam::Blue);
    }
}

TEST_F(Balance, ASeedGivesTheSameMatchInAnyProcess) {
    // The last number is the seed: 7 here, and 8 in the copy below.
    const MatchDef first{{Who::Newcomer, kStarterDeck}, {Who::MissionBot, {}, 44}, 7};
    MatchDef second = first;
    ++second.seed;

    const auto outcomes = PlayMatches({first, second, second}, 2);
    // The length stands in for the whole course of a match. It is compared exactly, since one seed
    // must repeat without any drift.
    EXPECT_EQ(outcomes[1].seconds, outcomes[2].seconds);
    // Without this, the equality above would also hold if the seed had no effect.
    EXPECT_NE(outcomes[0].seconds, outcomes[1].seconds);
}

TEST_F(Balance, AnErrorInAMatchFailsTheRun) {
    // The bad key must come out of PlayMatches as an exception, not as an outcome that looks like
    // a result.
    const Side withUnknownBot{Who::MissionBot, {}, 999};
    EXPECT_THROW(PlayMatches({{{Who::Idle}, withUnknownBot}}, 1), std::runtime_error);
}

}  // namespace
}  // namespace wl::balance
