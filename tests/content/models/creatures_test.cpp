/*
 * Checks the creature looks against the unit table, so that each row's attack type agrees with its
 * creature's animation and hovering. It also counts the events in the special moves, where a
 * missing or repeated one would upset the skill.
 */
#include "content/models/creatures/creatures.h"

#include <algorithm>

#include "content/models/kit/creature.h"
#include "core/common/enums.h"
#include "core/tables/catalogue.h"
#include "core/tables/table_unit.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace wl {
namespace {

using CreatureRosterTest = EngineTest;

int CountEvents(const AnimClip& clip, std::string_view text) {
    return static_cast<int>(std::ranges::count(clip.events, text, &AnimEvent::text));
}

TEST_F(CreatureRosterTest, EveryUnitRowHasALookThatFightsAsTheRowSays) {
    TORVA::TBL::LoadBuiltTables();
    RegisterCreatureCards();
    std::vector<const CreatureDef*> looks;
    for (const auto& row : TORVA::TBL::table_unit::Data::_list) {
        const std::string& model = row->_red_model;
        if (model.empty()) continue;
        SCOPED_TRACE(model);
        // The team suffix is cut at the last underscore, so sun_bear_red becomes sun_bear. Models
        // ending in _child share the hatchling.
        const CreatureDef* look =
            FindCreature(model.ends_with("_child") ? "hatchling" : model.substr(0, model.rfind('_')));
        ASSERT_TRUE(look);
        looks.push_back(look);

        const auto type = static_cast<UnitAttackType>(row->_attack_type);
        const AnimClip attack = look->clips().attack;
        // A Near attack must raise one "atk" and no "fire"; other types need the reverse.
        EXPECT_EQ(CountEvents(attack, "atk"), type == UnitAttackType::Near ? 1 : 0);
        EXPECT_EQ(CountEvents(attack, "fire"), type == UnitAttackType::Near ? 0 : 1);
        // It plays at the attack speed, so within a second it is over before the next one is due.
        EXPECT_LT(attack.length, 1);
        EXPECT_EQ(look->hover > 0, type == UnitAttackType::Air);
        EXPECT_TRUE(row->_icon.empty() ||
                    (Sprites::Exists(row->_icon) && Sprites::Exists(row->_icon + "_D")));
    }
    // The vectors are compared in order, so a swapped, repeated or missing creature fails even if
    // each row found a look.
    EXPECT_EQ(looks, AllCreatures()) << "a card would show another row's creature";
}

TEST_F(CreatureRosterTest, SpecialMovesRaiseTheirEventOnce) {
    EXPECT_EQ(CountEvents(kCrocodile.clips().attack, "event1"), 1);
    EXPECT_EQ(CountEvents(kAntelope.clips().skill, "event1"), 1);
    EXPECT_EQ(CountEvents(kAntelope.clips().skill, "fire"), 0);
    EXPECT_EQ(CountEvents(kTermite.clips().skill, "event1"), 1);
    EXPECT_EQ(CountEvents(kTermite.clips().skill, "atk"), 0);
}

}  // namespace
}  // namespace wl
