/*
 * Plays short battles to check how lane towers change hands and how the fall of a base ends the
 * match. Hits are dealt directly to the buildings and the simulation is then run for a set time,
 * while listeners collect the events that come out. The result follows a base's fall after two
 * seconds, so the tests look just before and just after that moment.
 */
#include "battle/entity/base_tower_controller.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/world_hud/hud_controller.h"
#include "content/scenes/battlefield/layout.h"
#include "core/events/events.h"
#include "engine/ui/slider.h"
#include "support/battle_keys.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using namespace keys;

using Buildings = BattleTest;
using Points = std::vector<Vec3>;

Slider& GaugeOf(const EntityController& entity) { return *entity.m_HUD_HP->Entries().front().slider; }

TEST_F(Buildings, ALaneTowerIsATugOfWarUntilCapturedAndNeutralAgainAtZero) {
    StartBattle();
    Heard<CEventTowerOccupation> changes;
    TowerController& tower = *Field().towerBot;
    const int tenth = tower.m_nMaxHP / 10;
    ASSERT_EQ(tower.m_nMaxHP, 10 * tenth) << "these cases count in whole tenths";
    // While a tower is neutral its HP is signed: Blue raises it and Red lowers it, so 0 + 5 - 10 =
    // -5. At a full ten tenths either way it is captured, and from then on the HP is positive for
    // the owner. The owner's own hits change nothing, and an enemy's take HP away, as in 10 - 3 =
    // 7. The blow of 20 stops at 0 and its surplus is lost, which leaves the tower neutral with a
    // full white gauge.
    const struct {
        ETeam attacker;
        int tenths;
        ETeam owner;
        int tenthsHeld;
        float gauge;
        const char* bar;
        float redGlow;
    } kHits[] = {
        {kBlue, 5, kNeutral, 5, 0.5f, "White_Gage", 16}, {kRed, 10, kNeutral, -5, 0.5f, "White_Gage", 143.5f},
        {kRed, 5, kRed, 10, 1, "Red_Gage", 255},         {kRed, 5, kRed, 10, 1, "Red_Gage", 255},
        {kBlue, 3, kRed, 7, 0.7f, "Red_Gage", 188.1f},   {kBlue, 20, kNeutral, 0, 1, "White_Gage", 32},
        {kBlue, 10, kBlue, 10, 1, "Blue_Gage", 0},
    };
    for (const auto& hit : kHits) {
        SCOPED_TRACE(&hit - kHits);
        tower.Hitted(hit.attacker, UnitAttackType::Near, hit.tenths * tenth);
        EXPECT_EQ(tower.TeamType, hit.owner);
        // The tower must also be found under its new owner, not just carry the new team itself.
        EXPECT_TRUE(Entities().FindController(tower.ViewID, hit.owner));
        EXPECT_EQ(tower.m_nHP, hit.tenthsHeld * tenth);
        EXPECT_FLOAT_EQ(GaugeOf(tower).Value(), hit.gauge);
        EXPECT_EQ(GaugeOf(tower).FillSprite()->Name(), hit.bar);
        EXPECT_NEAR(tower.m_Emission.r * 255, hit.redGlow, 0.01);
    }
    // The owner changes three times in the seven hits: to Red, back to neutral, and to Blue. Hits
    // that leave the owner as it was send no event.
    ASSERT_EQ(changes.events.size(), 3u);
    EXPECT_EQ(changes.events[0].eTowerType, ETowerType::Bot);
    EXPECT_EQ(m_arena->m_shakes, 3);
}

TEST_F(Buildings, OnlyAnOwnedTowerShootsAndNoneTakesConditions) {
    StartBattle();
    const auto intruder = SpawnDummy(kRed, kSloth, 3, 2);
    RunFor(3);
    // The tower is still neutral, so three seconds in its reach cost the intruder nothing.
    EXPECT_EQ(intruder->m_nHP, intruder->MaxHP());

    Field().towerTop->ChangeTeam(kBlue);
    Field().towerTop->SetCondition(kRed, ECondition::Shield, 9, 50, 0, false, "", false);
    EXPECT_FALSE(Field().towerTop->m_Shield);
    // Waiting only for the first loss of HP lets the next line compare it with the power of a
    // single shot.
    ASSERT_TRUE(RunUntil([&] { return intruder->m_nHP < intruder->MaxHP(); }, 2));
    EXPECT_EQ(intruder->MaxHP() - intruder->m_nHP, Field().towerTop->Row()._base_attackpower);
}

TEST_F(Buildings, ATutorialTowerFallsToOneHitAndThenShowsItsRealHP) {
    StartBattle({.tutorial = true});
    TowerController& tower = *Field().towerTop;
    tower.Hitted(kBlue, UnitAttackType::Near, 1);
    // The tower is Blue's by now with its HP full, so half of the maximum takes the gauge to 0.5.
    tower.Hitted(kRed, UnitAttackType::Near, tower.MaxHP() / 2);
    EXPECT_EQ(tower.TeamType, kBlue);
    EXPECT_FLOAT_EQ(GaugeOf(tower).Value(), 0.5f);
}

TEST_F(Buildings, ABaseCracksBelowHalfAndItsFallEndsTheMatchOnce) {
    StartBattle();
    Heard<CEventFinishGame> results;
    Field().towerTop->ChangeTeam(kRed);
    BaseTowerController& base = *Field().bases[static_cast<int>(kRed)];
    // Exactly half is not yet below half. The single point that follows tips the base into its
    // cracked state.
    base.Hitted(kBlue, UnitAttackType::Near, base.m_nMaxHP / 2);
    EXPECT_EQ(base.m_nState, 0);
    base.Hitted(kBlue, UnitAttackType::Near, 1);
    EXPECT_EQ(base.m_nState, 1);

    base.Hitted(kBlue, UnitAttackType::Near, kOverkill);
    // This hits a base that has already fallen, and must not lead to a second result.
    base.Hitted(kBlue, UnitAttackType::Near, kOverkill);
    // 1.9 seconds end just before the result is due, and the next 0.3 carry the battle past it.
    RunFor(1.9);
    EXPECT_TRUE(results.events.empty());
    RunFor(0.3);
    // Even a direct call with another outcome must neither add an event nor replace the first.
    Entities().GameResult(kRed, kNeutral);
    ASSERT_EQ(results.events.size(), 1u);
    const CEventFinishGame& result = results.events[0];
    EXPECT_EQ(std::tuple(result.eWinTeam, result.eBaseOccu, result.eTopTower, result.eBotTower),
              std::tuple(kBlue, kBlue, kRed, kNeutral));
    EXPECT_FALSE(Play(kBlue, kFox, 3, 8));
}

// Units fight on for the two seconds before the result; what they do then must not change it.
TEST_F(Buildings, FromItsFallABaseDecidesWithTheTowersHeldThen) {
    RoomPeer& guest = StartAgainstGuest();
    Heard<CEventFinishGame> results;
    const auto fox = Spawn(kRed, kFox, -3, -6);
    Field().towerTop->ChangeTeam(kRed);
    BaseTowerController& base = *Field().bases[static_cast<int>(kRed)];
    base.Hitted(kBlue, UnitAttackType::Near, kOverkill);
    Step();
    // The towers may change hands only after the fall, or the rest of the test would prove
    // nothing.
    ASSERT_TRUE(base.m_bDie);

    // Both lane towers now differ from what they were at the fall: the top was Red's and the
    // bottom neutral. The result at the end must still give those earlier owners.
    Field().towerTop->ChangeTeam(kNeutral);
    Field().towerBot->ChangeTeam(kRed);
    const int own = Summoner(kRed).ViewID;
    // Plays that his hand would make, so that only the fall refuses them.
    guest.Call(own, "RpcSpawnCard", {kRed, kFox, 0, Vec3(1, Field::kGroundY, -8)});
    guest.Call(own, "RpcSpawnMinion", {kRed, 2, 0, Entities().GetMinionStarts(kRed, false)});
    guest.Call(own, "RpcUpgradeUnit", {kRed, kFox, 1});
    // The same refusal has to hold for the local side, which plays without a remote call.
    Summoner(kBlue).SpawnCard(kFox, 0, {0, Field::kGroundY, 6});
    RunFor(1.9);
    EXPECT_TRUE(results.events.empty());
    // The one creature left is the fox from before the fall, so neither the guest's card nor his
    // minions came in. Its level of 0 below shows that the upgrade was refused as well.
    EXPECT_EQ(Creatures(kRed).size(), 1u);
    EXPECT_TRUE(Creatures(kBlue).empty());
    EXPECT_EQ(fox->m_nLevel, 0);

    RunFor(0.2);
    ASSERT_EQ(results.events.size(), 1u);
    const CEventFinishGame& result = results.events[0];
    EXPECT_EQ(std::tuple(result.eWinTeam, result.eBaseOccu, result.eTopTower, result.eBotTower),
              std::tuple(kBlue, kBlue, kRed, kNeutral));
}

}  // namespace
}  // namespace wl
