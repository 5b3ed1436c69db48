/*
 * Runs units, minion waves and whole random battles through the simulation and checks where they
 * go, whom they attack and which AI state they are in. The Marching cases each set up a small
 * scene, let simulated time pass with RunFor or RunUntil, and read positions, targets and health
 * back. Brawl plays random cards for both teams for up to 300 simulated seconds and inspects each
 * team's creatures once a second. It then clears the field and compares the object count with the
 * one taken before the first play.
 */
#include "battle/ai/combat_states.h"
#include "battle/entity/base_tower_controller.h"
#include "battle/entity/tower_controller.h"
#include "content/scenes/battlefield/layout.h"
#include "core/tables/table_card_deck.h"
#include "engine/world/random.h"
#include "support/battle_keys.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using namespace keys;

class Marching : public BattleTest {
protected:
    Marching() { StartBattle(); }

    void GiveTowersTo(ETeam eTeam) {
        Field().towerTop->ChangeTeam(eTeam);
        Field().towerBot->ChangeTeam(eTeam);
    }
    /// Where along x the entity crosses into the other half.
    float CrossingOf(const Ref<EntityController>& entity) {
        // The sign of z tells the halves apart, so the product with the starting z turns negative
        // on the first frame past the middle. An entity that starts at z = 0 would keep the
        // product at 0 and fail the wait.
        const float side = entity->GetPosition().z;
        EXPECT_TRUE(RunUntil([&] { return entity->GetPosition().z * side < 0; }, 20));
        return entity->GetPosition().x;
    }
};

TEST_F(Marching, MinionsOfEitherSideTakeTheirTowersAndGoOnToTheBase) {
    for (const ETeam team : {kBlue, kRed}) {
        // Both rounds share one world. The first leaves the towers with Blue, so they are set back
        // to neutral before Red marches. Each round watches the opponent's base, so the second
        // does not look at the base the first has damaged.
        GiveTowersTo(kNeutral);
        const Vec3 start = Field::ForSide(team, Field::kTopLane[0]);
        Summoner(team).SpawnMinion(2, 3, {start, Field::ForBottomLane(start)});

        const auto base = Field().bases[static_cast<int>(OpponentOf(team))];
        ASSERT_TRUE(RunUntil([&] { return base->m_nHP < base->m_nMaxHP; }, 60));
        EXPECT_EQ(Field().towerTop->TeamType, team);
        EXPECT_EQ(Field().towerBot->TeamType, team);
        EXPECT_TRUE(RunUntil([&] { return Creatures(team).empty(); }, 20)) << "the base shoots them";
    }
}

TEST_F(Marching, UnitsTakeTheNearestOpenLaneAndFliersGoStraight) {
    GiveTowersTo(kBlue);
    // Starting only 0.2 to one side of the centre decides the lane: the foxes cross beyond x = 2
    // and x = -2, while the flier keeps to x = 0. Once the middle is open, the same start at 0.2
    // leads through the centre.
    EXPECT_GT(CrossingOf(Spawn(kBlue, kFox, 0.2f, 3)), 2);
    EXPECT_LT(CrossingOf(Spawn(kBlue, kFox, -0.2f, 3)), -2);
    EXPECT_NEAR(CrossingOf(Spawn(kBlue, kDragonfly, 0, 3)), 0, 0.01);
    m_arena->OpenMiddle();
    EXPECT_NEAR(CrossingOf(Spawn(kBlue, kFox, 0.2f, 3)), 0, 0.5);
}

TEST_F(Marching, AUnitChasesAttacksAtItsPaceAndGoesBackToItsRoute) {
    const auto prey = SpawnDummy(kRed, kSloth, 3, 4.5f);
    const auto fox = Spawn(kBlue, kFox, 3, 7);
    RunFor(0.2);
    EXPECT_EQ(fox->CurStateID(), EAIStateID::Chase);
    ASSERT_TRUE(RunUntil([&] { return prey->m_nHP < prey->MaxHP(); }));
    EXPECT_EQ(fox->CurStateID(), EAIStateID::Attack);

    const int before = prey->m_nHP;
    // Counting starts right after a hit. With a delay of 1, for example, the run lasts 5.5 * 1.05
    // = 5.775 seconds, enough for five more hits but not a sixth. The 0.05 allows for hits that
    // come slightly later than the bare delay.
    RunFor(5.5 * (fox->m_fAttackDelay + 0.05));
    EXPECT_EQ(before - prey->m_nHP, 5 * fox->Row()._base_attackpower);

    // An invisible prey is no longer a target, which sends the fox back to its route without the
    // prey having to die or move.
    prey->IsInvisible = true;
    EXPECT_TRUE(RunUntil([&] { return fox->CurStateID() == EAIStateID::Patrol; }, 2));
}

TEST_F(Marching, ACreatureInSightDrawsAnAttackerOffATower) {
    const auto fox = Spawn(kBlue, kFox, 3.4f, 1);
    // The fox has to be busy with the tower before the intruder appears, or the case would show a
    // first choice of target instead of a change.
    RunFor(2);
    EXPECT_EQ(fox->m_Target.Get(), Field().towerTop.Get());
    const auto intruder = SpawnDummy(kRed, kSloth, 3, 3);
    EXPECT_TRUE(RunUntil([&] { return fox->m_Target.Get() == intruder.Get(); }, 1.5));
}

TEST_F(Marching, EveryoneStandsStillOnceTheMatchIsOver) {
    const EntityList marchers{Spawn(kBlue, kFox, 3, 8), Spawn(kBlue, kDragonfly, 0, 8)};
    RunFor(1);
    // Ends the match directly with no winner, while both marchers are still on their way.
    Entities().GameResult(kNeutral, kNeutral);
    for (const auto& marcher : marchers) {
        const Vec3 at = marcher->GetPosition();
        RunFor(1);
        EXPECT_LT(Distance(at, marcher->GetPosition()), 0.01f);
    }
}

TEST_F(Marching, MisuseOfTheStateMachineIsLoggedAndChangesNothing) {
    const auto fox = SpawnDummy(kBlue, kFox, 3, 8);
    AIStateBase& patrol = *fox->CurState();
    // Each entry pairs a refused call with part of the message it has to log. The calls run in
    // order on the same objects, so one that did change something would show up in the checks
    // after the loop.
    const std::pair<std::function<void()>, const char*> kMisuses[] = {
        {[&] { fox->AddState(nullptr); }, "Null reference"},
        {[&] { fox->AddState(std::make_shared<AIStateDie>()); }, "already inside the list"},
        {[&] { fox->DeleteState(EAIStateID::None); }, "StateID is not allowed"},
        {[&] { Field().towerTop->DeleteState(EAIStateID::Chase); }, "was not on the list"},
        {[&] { fox->ExecuteTransition(ETransition::None); }, "Null transition"},
        {[&] { Summoner(kBlue).ExecuteTransition(ETransition::Lost); }, "TransitionID : Lost"},
        {[&] { patrol.AddTransition(ETransition::Fight, EAIStateID::Die); }, "already inside the Action"},
        {[&] { patrol.DeleteTransition(ETransition::Lost); }, "not on this State List"},
    };
    for (const auto& [misuse, message] : kMisuses) {
        misuse();
        EXPECT_TRUE(TakeError(message)) << message;
    }
    EXPECT_EQ(fox->m_listAIState.size(), 4u);
    // One of the calls above tried to lead Fight to Die; the transition has to keep its first
    // destination.
    EXPECT_EQ(patrol.GetState(ETransition::Fight), EAIStateID::Attack);
}

/// Five minutes of random plays, with a different seed each.
class Brawl : public BattleTest, public testing::WithParamInterface<int> {
protected:
    // The place where an entity last got somewhere, and the number of inspections counted since
    // then.
    struct Progress {
        Vec3 position;
        int secondsStalled = 0;
    };

    // The test parameter is handed on as the seed, so a failing battle can be run again by its
    // number.
    Brawl() : BattleTest({.seed = static_cast<unsigned>(GetParam())}) { StartBattle(); }

    static void PlayAtRandom(ETeam team) {
        const int key = Random::Pick(TORVA::TBL::table_card_deck::Data::_list)->_key;
        const int level = Random::Range(0, 3);
        const Vec3 start = Field::ForSide(team, Field::kTopLane[0]);
        if (key == kSquirrel)
            return Summoner(team).SpawnMinion(2, level, {start, Field::ForBottomLane(start)});
        // Anywhere at all, so that some land on towers and walls.
        const float z = key < kSloth ? Random::Range(-11.f, 11.f) : Random::Range(0.f, 10.5f);
        // Keys below kSloth may land in either half, with z from -11 to 11. The others stay within
        // 0 to 10.5 before ForSide places the point for the team.
        Summoner(team).SpawnCard(key, level, Field::ForSide(team, {Random::Range(-5.8f, 5.8f), 1, z}));
    }

    /// Once a second: on the field, and either fighting or getting somewhere.
    void Inspect(const EntityController& entity) {
        const Vec3 at = entity.GetPosition();
        ASSERT_LE(std::abs(at.x), Field::kHalfWidth + 0.01f) << entity.Obj().Name();
        ASSERT_LE(std::abs(at.z), Field::kHalfLength + 0.01f) << entity.Obj().Name();
        ASSERT_NEAR(at.y, Field::kGroundY, 0.05f) << entity.Obj().Name();
        ASSERT_FALSE(entity.IsAirborne) << entity.Obj().Name();

        Progress& progress = m_progress[entity.ViewID];
        const bool fights = entity.m_fElapsedTime < 1;
        const bool pinned = entity.IsUnableControl();
        // Only a base that never falls gathers such a throng.
        const bool queues = Entities().FindTeamList(at, entity.TeamType, 2).size() >= 8;
        // Distance is measured from the last reset, not from the last second, so slow movement
        // adds up: at 0.2 a second the third inspection finds 0.6 and resets the entry.
        if (fights || pinned || queues || Distance(at, progress.position) > 0.5f) progress = {at};
        // A little longer than the best Stone Wall can shut a lane.
        ASSERT_LT(++progress.secondsStalled, 12)
            << entity.Obj().Name() << " " << EnumName(entity.CurStateID()) << " at " << at.x << ", " << at.y
            << ", " << at.z;
    }

    std::map<int, Progress> m_progress;
};

TEST_P(Brawl, NobodyGetsStuckOrLostAndNothingIsLeftOver) {
    const int objects = World::ObjectCount();
    // A fatal assertion inside Inspect only leaves Inspect, so the loop has to ask for it in order
    // to stop.
    for (int second = 0; second < 300 && !HasFatalFailure(); ++second) {
        if (second == 120) m_arena->OpenMiddle();
        for (const ETeam team : {kRed, kBlue}) {
            // Refilled every second so that neither base falls and the match cannot end early.
            Field().bases[static_cast<int>(team)]->m_nHP = kOverkill;
            if (second % 4 == 0) PlayAtRandom(team);
            for (const auto& entity : Creatures(team)) Inspect(*entity);
        }
        RunFor(1);
        if (second == 100) Shot(fmt::format("brawl_{}", GetParam()));
    }

    // Everything found is struck again each second, which also catches what appears late, and the
    // 40 seconds give the remains time to disappear before the objects are counted.
    for (int second = 0; second < 40; ++second) {
        for (const auto& entity : Entities().FindTargetListInRange({}, kNeutral, 100)) {
            entity->Hitted(kNeutral, UnitAttackType::All, kOverkill);
        }
        RunFor(1);
    }
    EXPECT_EQ(World::ObjectCount(), objects);
    EXPECT_EQ(MissingAssets::List(), std::vector<std::string>());
}

// The upper bound is excluded, so the seeds are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, Brawl, testing::Range(1, 11));

}  // namespace
}  // namespace wl
