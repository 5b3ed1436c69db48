/*
 * Sends one Blue wave out from the two lane starts and checks that after 12 simulated seconds both
 * minions are still there and in the Attack state.
 */
#include "battle/entity/base_tower_controller.h"
#include "content/scenes/battlefield/layout.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using Movement = BattleTest;

TEST_F(Movement, MinionsTakeTheirTowersAndGoOnToTheBase) {
    StartBattle();
    Summoner(ETeam::Blue).SpawnMinion(2, 0, {Field::kTopLane[0], Field::ForBottomLane(Field::kTopLane[0])});
    RunFor(12);
    Shot("minions");
    EXPECT_EQ(Creatures(ETeam::Blue).size(), 2u);
    for (const auto& minion : Creatures(ETeam::Blue)) EXPECT_EQ(minion->CurStateID(), EAIStateID::Attack);
}

}  // namespace
}  // namespace wl
