// What the game's code takes for granted about the rows, beyond the references that the packer checks.

#include <array>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "core/common/com_type.h"
#include "core/tables/catalogue.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_master_skill.h"
#include "core/tables/table_mission.h"
#include "core/tables/table_string.h"
#include "core/tables/table_unit.h"

namespace TORVA::TBL {
namespace {

// Loads the built tables anew before each test. The rows live in static members of the table
// classes, so the tests share them and should leave them unchanged.
class BuiltRows : public testing::Test {
protected:
    void SetUp() override { LoadBuiltTables(); }
};

// An unknown key makes at() throw, so the test fails there instead of following a null row. The
// reference does not keep its row alive past a reload.
template <class T>
const typename T::Data::Values& RowOf(int key) {
    return *T::Data::_map.at(key);
}

std::set<int> Placeholders(const std::string& text) {
    std::set<int> used;
    for (int i = 0; i < 10; ++i) {
        // The closing brace is not looked for, so a placeholder with a format, such as {0:N1},
        // counts as 0 just as {0} does.
        if (text.find("{" + std::to_string(i)) != std::string::npos) used.insert(i);
    }
    return used;
}

TEST_F(BuiltRows, UnitsSeeFurtherThanTheyReachAndShowTheirTrueNumbers) {
    for (const auto& unit : table_unit::Data::_list) {
        SCOPED_TRACE(unit->_key);
        EXPECT_GT(unit->_sight_range, unit->_range);
        EXPECT_GT(unit->_range, unit->_unit_size);
        // One attack takes 1 / speed seconds plus a fixed 0.1. A power of 100 at speed 1 gives 100
        // / 1.1 = 90.9, so a table value of 91 passes: the tolerance allows for rounding to a
        // whole number.
        EXPECT_NEAR(unit->_dps, unit->_base_attackpower / (1 / unit->_attack_speed + 0.1), 0.51);

        const auto card = table_card_deck::Data::GetItem(unit->_key);
        if (!card) continue;
        EXPECT_EQ(card->_attack_type, unit->_attack_type);
        // Each entry is a unit's figure as a share of the card's maximum, and a share above 1
        // would overfill its bar. The maxima are floats, so whole numbers divide without
        // truncation: 500 of 800 gives 0.625.
        const std::array bars = {unit->_base_attackpower / card->_max_atk,
                                 unit->_attack_speed / card->_max_atkspeed,
                                 unit->_dps / card->_max_DPS,
                                 unit->_move_speed / card->_max_move,
                                 unit->_range / card->_max_range,
                                 unit->_base_hp / card->_max_HP};
        EXPECT_THAT(bars, testing::Each(testing::Le(1)));
    }
}

TEST_F(BuiltRows, SkillPopupsShowOnlySharesAsPercentages) {
    for (const auto& skill : table_master_skill::Data::_list) {
        SCOPED_TRACE(skill->_key);
        const std::array values = {skill->_effect_value1, skill->_effect_value2, skill->_effect_value3,
                                   skill->_effect_value4, skill->_effect_value5};
        // A value below 1 is a share and a larger one must be whole: 0.25 and 30 pass, 1.5 fails.
        for (const float value : values) EXPECT_TRUE(value < 1 || value == std::floor(value)) << value;

        const std::string& description = RowOf<table_string>(skill->_skill_dec_key)._eng;
        for (const int i : Placeholders(description)) {
            // This stops the test before a placeholder beyond the skill's effects is used as an
            // index into the values.
            ASSERT_LT(i, skill->_effect_number);
            const bool percent = description.find("{" + std::to_string(i) + "}%") != std::string::npos;
            // The percent sign must be there exactly when the value is a share, so a missing sign
            // fails as much as a needless one.
            EXPECT_EQ(percent, values.at(i) < 1);
        }
    }
}

TEST_F(BuiltRows, EachMissionsDeckFitsItsScript) {
    // For each script, whether it places (u) or casts (s) each card of its deck.
    const std::array scripts = {"",   "u",  "u",   "u",   "uu",   "u",    "uu",   "u",
                                "uu", "uu", "uus", "uus", "uuss", "uuss", "uuuss"};
    for (int key = 1; key <= 45; ++key) {
        SCOPED_TRACE(key);
        const auto& mission = RowOf<table_mission>(key);
        // The 45 missions run through the fifteen scripts three times, and the reward rises by one
        // with each run: key 16 is script 1 with reward 2, key 45 is script 15 with reward 3.
        const int script = (key - 1) % 15 + 1;
        std::string kinds;
        for (const int card : {mission._dec_key1, mission._dec_key2, mission._dec_key3, mission._dec_key4,
                               mission._dec_key5}) {
            // A key of 0 is an empty slot and adds no letter. A card found in table_master_skill
            // is cast; any other is placed.
            if (card) kinds += table_master_skill::Data::GetItem(card) ? 's' : 'u';
        }
        EXPECT_EQ(kinds, scripts.at(script - 1));
        EXPECT_EQ(mission._reward_value, (key - 1) / 15 + 1);
        // Written as "not this script, or the right cards", so that the check binds script 14
        // alone, and the next one script 15 alone.
        EXPECT_TRUE(script != 14 || mission._dec_key1 == 1001);
        EXPECT_TRUE(script != 15 || (mission._dec_key1 == 1004 && mission._dec_key2 == 1013));
    }
}

TEST_F(BuiltRows, TheTutorialsBearCanBePaidForAndSaved) {
    // Key 101 is used in two tables here: as a card for its cost, and as a master skill for its
    // effect.
    EXPECT_LE(RowOf<table_card_deck>(1004)._cost + RowOf<table_card_deck>(101)._cost, 10);
    EXPECT_GE(RowOf<table_master_skill>(101)._effect_value2, RowOf<table_master_skill>(105)._effect_value2);
}

TEST_F(BuiltRows, TheTutorialQuotesTheGamesOwnFigures) {
    using namespace wl::ComType;
    const auto figure = [](double value) { return std::to_string(std::lround(value)); };
    // Rounds to whole minutes and spells them out, so 180 seconds become "three minutes". A time
    // that rounds to six or more makes at() throw until kWords is extended.
    const auto minutes = [](float seconds) {
        constexpr std::array<const char*, 6> kWords{"zero", "one", "two", "three", "four", "five"};
        return std::string(kWords.at(std::lround(seconds / 60))) + " minutes";
    };
    // Each pair is a key of table_string and a phrase that its English text must contain. The
    // phrases are built from the constants and rows in use, so a change of balance fails here
    // until the text follows.
    const std::pair<int, std::string> quotes[] = {
        {528, figure(INGAME_RESOURCE_CHARGE_TIME) + " seconds"},
        {528, "up to " + figure(MAX_INGAME_RESOURCE)},
        {529, "for " + figure(RowOf<table_card_deck>(1004)._cost) + " mana"},
        {540, minutes(GAME_STEP_MIDDLE)},
        {541, minutes(GAME_STEP_RESOURCE)},
        {542, minutes(GAME_STEP_FINISH)},
    };
    for (const auto& [nKey, quote] : quotes) {
        EXPECT_THAT(RowOf<table_string>(nKey)._eng, testing::HasSubstr(quote)) << nKey;
    }
    // The other languages give the bear's price in figures too.
    const std::string price = figure(RowOf<table_card_deck>(1004)._cost);
    const auto& row = RowOf<table_string>(529);
    for (const std::string& text : {row._kor, row._jpn, row._chn1, row._fra, row._ger, row._rus, row._spa}) {
        EXPECT_THAT(text, testing::HasSubstr(price));
    }
}

}  // namespace
}  // namespace TORVA::TBL
