/*
 * Walks agents over a small test field and checks where they end up and how they got there. Every
 * test starts with bare ground from the constructor and adds walls and units; Send gives a new
 * unit a destination, while Walk also runs frames until the unit stands exactly on it. Expected
 * stopping points keep about 0.3 between an agent's centre and an obstacle's face or the field's
 * edge. Tests that loop over cases switch off the used unit, so it cannot get in the way of the
 * next.
 */
#include <algorithm>
#include <cmath>

#include "engine/world/clock.h"
#include "engine/world/random.h"
#include "support/engine_test.h"
#include "support/test_field.h"

namespace wl {
namespace {

using namespace TestField;

class PathAgentTest : public EngineTest {
protected:
    PathAgentTest() { AddGround(); }

    static Object& Send(const Vec3& from, const Vec3& to) {
        Object& unit = AddUnit(from);
        unit.Get<PathAgent>()->SetDestination(to);
        return unit;
    }

    /// Walks the unit to the point, and returns how far it strayed from x = 0.
    float Walk(Object& unit, const Vec3& to) {
        float widest = 0;
        unit.Get<PathAgent>()->SetDestination(to);
        EXPECT_TRUE(RunUntil(
            [&] {
                widest = std::max(widest, std::abs(unit.Position().x));
                return unit.Position() == to;
            },
            20));
        return widest;
    }

    // Plays 300 s of random orders, knocks and wall changes, and returns where the 12 units end.
    // The restart seeds the random numbers and clears the world, which is why the ground is added
    // again.
    std::vector<Vec3> PositionsAfterAMatch(std::uint64_t seed) {
        Restart({.seed = seed});
        AddGround();
        Object& wall = AddWall({0, 1, 0}, {6, 2.4f, 1});
        // Braces make the two draws happen left to right; as arguments in parentheses their order
        // would be unspecified, and equal seeds could give different points on different
        // compilers.
        const auto anywhere = [] { return Vec3{Random::Range(-6.f, 6.f), 1, Random::Range(-10.f, 10.f)}; };
        std::vector<Object*> units;
        for (int i = 0; i < 12; ++i) units.push_back(&AddUnit(anywhere()));

        for (int second = 0; second < 300; ++second) {
            // True at seconds 49, 99 and so on up to 299, six changes in all.
            if (second % 50 == 49) wall.SetActive(!wall.IsActive());
            units[Random::Range(0, 12)]->Get<PathAgent>()->SetDestination(anywhere());
            // Odd seconds throw the unit up as well as forward, even ones push it along the
            // ground.
            units[Random::Range(0, 12)]->Get<Body>()->AddForce({0, second % 2 * 750.f, 600});
            RunFor(1);
        }
        std::vector<Vec3> positions;
        for (const Object* unit : units) positions.push_back(unit->Position());
        return positions;
    }
};

TEST_F(PathAgentTest, GoesRoundAWallAndThroughTheGapOnceItIsRemoved) {
    Object& wall = AddWall({0, 1, 0}, {6, 2.4f, 1});
    Object& unit = AddUnit({0, 1, -5});
    // The wall reaches from x = -3 to 3, so a way round it must stray further than 3.
    EXPECT_GT(Walk(unit, {0, 1, 5}), 3.1);
    wall.SetActive(false);
    EXPECT_LT(Walk(unit, {0, 1, -5}), 0.1);
    EXPECT_LT(unit.Forward().z, -0.99);
}

TEST_F(PathAgentTest, KeepsItsSpeedAtAnyFrameRateAndStopsAtOnce) {
    for (const int fps : {5, 30, 144}) {
        SCOPED_TRACE(fps);
        m_fps = fps;
        Object& unit = AddUnit({0, 1, -8});
        for (int i = 0; i < 25; ++i) {
            // A slightly different destination every 0.2 s, which at 5 fps is every frame, must
            // not slow the agent down.
            unit.Get<PathAgent>()->SetDestination({0, 1, 8 + i * 0.01f});
            RunFor(0.2);
        }
        const Vec3 reached = unit.Position();
        // 25 times 0.2 s is 5 s; at 2 units a second that leads from z = -8 to 2.
        EXPECT_NEAR(reached.z, 2, 0.35);
        unit.Get<PathAgent>()->SetMaxSpeed(0);
        RunFor(1);
        EXPECT_EQ(unit.Position(), reached);
        unit.SetActive(false);
    }
}

TEST_F(PathAgentTest, EndsAsNearAsItCanToADestinationItCannotReach) {
    AddWall({0, 1, 5}, {14, 2.4f, 1});
    World::Create("tower", {0, 1, 0}).Add<NavObstacle>(Vec3(2), Vec3(), NavObstacle::Outline::Round);
    // Ends follow from the 0.3 clearance: the tower's radius of 1 gives 1.3, and the wall's near
    // face at z = 4.5 gives 4.2. A destination that is not a number leaves the unit where it is.
    const struct {
        const char* what;
        Vec3 start;
        Vec3 destination;
        Vec3 end;
    } cases[] = {
        {"inside a tower", {0, 1, -5}, {0, 1, 0}, {0, 1, -1.3f}},
        {"the same from the side", {5, 1, 0}, {0, 1, 0}, {1.3f, 1, 0}},
        {"cut off", {3, 1, -5}, {3, 1, 8}, {3, 1, 4.2f}},
        {"high above", {0, 1, -5}, {3, 1000, -3}, {3, 1, -3}},
        {"outside", {0, 1, -5}, {50, 1, -5}, {5.7f, 1, -5}},
        {"not a point", {0, 1, -5}, {NAN, 1, 0}, {0, 1, -5}},
    };
    for (const auto& test : cases) {
        Object& unit = Send(test.start, test.destination);
        RunFor(8);
        EXPECT_LT(Distance(unit.Position(), test.end), 0.45) << test.what;
        unit.SetActive(false);
    }
}

TEST_F(PathAgentTest, StepsOutOfAnObstacleThatAppearsAndGoesOnWhenItIsGone) {
    Object& unit = Send({0, 1, -0.4f}, {0, 1, 5});
    // A wall far overhead must not disturb the walk; the barrier below then appears around the
    // unit.
    AddWall({0, 1000, 0}, {14, 2.4f, 2});
    Step();
    Object& barrier = AddWall({0, 1, 0}, {14, 2.4f, 2});
    RunFor(3);
    // The unit leaves by the nearer side, z = -1, and stops 0.3 from it.
    EXPECT_NEAR(unit.Position().z, -1.3, 0.2);
    barrier.Destroy();
    // No new destination is given: the agent has to remember the old one.
    EXPECT_TRUE(RunUntil([&] { return unit.Position() == Vec3(0, 1, 5); }));
}

TEST_F(PathAgentTest, IsPutOnTheSurfaceOnlyWhileItIsOn) {
    AddWall({0, 1, 0}, {2, 2.4f, 2});
    for (const Vec3& start : {Vec3(0, 1, 0), Vec3(0, 1000, 4), Vec3(-300, 1, 40)}) {
        Object& unit = AddUnit(start);
        unit.Get<PathAgent>()->SetEnabled(false);
        RunFor(0.5);
        EXPECT_EQ(unit.Position(), start);
        unit.Get<PathAgent>()->SetEnabled(true);
        Walk(unit, {0, 1, -5});
        unit.SetActive(false);
    }
}

TEST_F(PathAgentTest, APullMovesAStandingAgentButNotThroughAWall) {
    AddWall({0, 1, 2}, {6, 2.4f, 0.5f});
    Object& unit = Send({0, 1, 0}, {0, 1, 0});
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // Pulls at 1 unit a second from outside the agent, which would itself stay where it
        // stands. The wall's face is at z = 1.75, so the pull ends near 1.45.
        unit.SetPosition(MoveTowards(unit.Position(), {0, 1, 4}, Clock::Delta()));
    }
    EXPECT_NEAR(unit.Position().z, 1.45, 0.2);
}

TEST_F(PathAgentTest, AgentsPassEachOtherApartUnlessOneIsOnAPassingLayer) {
    PathAgent::SetPassingLayers({"UnitPass"});
    for (const bool passing : {false, true}) {
        Object& north = Send({0, 1, -4}, {0, 1, 4});
        Object& south = Send({0, 1, 4}, {0, 1, -4});
        if (passing) north.SetLayer("UnitPass");
        // The distance at the start, from z = -4 to 4.
        float closest = 8;
        EXPECT_TRUE(RunUntil([&] {
            closest = std::min(closest, Distance(north.Position(), south.Position()));
            return north.Position().z == 4 && south.Position().z == -4;
        }));
        EXPECT_TRUE(passing ? closest < 0.1f : closest > 0.5f) << closest;
        north.SetActive(false);
        south.SetActive(false);
    }
}

TEST_F(PathAgentTest, SqueezesThroughAStandingRowWithoutCarryingItAlong) {
    std::vector<Object*> row;
    // 19 units, 0.6 apart, from x = -5.4 to 5.4, close the field from side to side. The walkers
    // below aim at a unit, at the joint between two, and slightly beside a joint.
    for (int i = -9; i <= 9; ++i) row.push_back(&AddUnit({i * 0.6f, 1, 0}));
    for (const float x : {0.f, 0.3f, 0.4f}) {
        Object& unit = AddUnit({x, 1, -3});
        Walk(unit, {x, 1, 3});
        unit.SetActive(false);
    }
    for (const Object* unit : row) EXPECT_LT(std::abs(unit->Position().z), 0.31f);
}

TEST_F(PathAgentTest, AnArmyCreatedOnOneSpotGetsThroughANarrowLane) {
    // The inner faces are at x = -0.9 and 0.9, which leaves a lane 1.8 wide.
    AddWall({-3.9f, 1, 0}, {6, 2.4f, 2});
    AddWall({3.9f, 1, 0}, {6, 2.4f, 2});
    std::vector<Object*> army;
    for (int i = 0; i < 80; ++i) {
        army.push_back(&Send({3, 1, -6}, {0, 1, 9}));
        if (i == 0) Step();  // The crowd is sized for one, and has to grow.
    }
    const auto isThrough = [](const Object* unit) { return unit->Position().z > 1; };
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(army, isThrough); }, 60));
}

TEST_F(PathAgentTest, TwoRunsWithOneSeedEndAlike) {
    const std::vector<Vec3> first = PositionsAfterAMatch(7);
    EXPECT_EQ(PositionsAfterAMatch(7), first);
    // Another seed must end differently, or the equality above would prove nothing.
    EXPECT_NE(PositionsAfterAMatch(8), first);
}

}  // namespace
}  // namespace wl
