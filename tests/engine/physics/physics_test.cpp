/*
 * Throws bodies, moves triggers and casts queries on a small test field, then checks resting
 * places and the contact texts that objects collected. Knock applies a push scaled by mass, and
 * Settle runs frames until the body is no longer thrown, returning its peak height. Contact lists
 * are compared whole, so a repeated or extra report fails a test just as a missing one does. Units
 * rest at y = 1, the height from which peaks are measured.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/world/clock.h"
#include "support/engine_test.h"
#include "support/test_field.h"

namespace wl {
namespace {

using namespace TestField;
using Texts = std::vector<std::string>;

// Force per unit of mass. It lifts a unit about 1.22 and brings it down after about 1 s.
constexpr Vec3 kKnockUp{0, 250, 0};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        AddGround();
        Physics::SetLayersTouch("Weapon", {"Ground", "Weapon"}, false);
    }

    static void Knock(Object& unit, const Vec3& forcePerMass) {
        unit.Get<Body>()->AddForce(forcePerMass * unit.Get<Body>()->Mass());
    }

    /// Runs `eachFrame` until the unit rests, and returns the height it reached above the ground.
    float Settle(
        Object& unit, const std::function<void()>& eachFrame = [] {}) {
        float peak = 0;
        EXPECT_TRUE(RunUntil([&] {
            // The peak is taken before the callback, which may move the unit.
            peak = std::max(peak, unit.Position().y - 1);
            eachFrame();
            return !unit.Get<Body>()->IsThrown();
        }));
        return peak;
    }
};

TEST_F(PhysicsTest, KnocksAreTheSameAtAnyFrameRateWithOrWithoutAnAgent) {
    for (const int fps : {30, 60, 144}) {
        for (const bool hasAgent : {true, false}) {
            SCOPED_TRACE(testing::Message() << fps << " fps, agent " << hasAgent);
            m_fps = fps;
            Object& unit = AddUnit({0, 1, 0});
            unit.Get<PathAgent>()->SetEnabled(hasAgent);
            RunFor(0.2);

            const double start = Clock::Time();
            Knock(unit, kKnockUp);
            EXPECT_NEAR(Settle(unit), 1.22, 0.03);
            EXPECT_NEAR(Clock::Time() - start, 1.0, 0.06);
            // Another second on the ground would reveal a second landing report.
            RunFor(1);
            EXPECT_EQ(Reports(unit), Texts{"hit Ground"});
            EXPECT_EQ(unit.Position().y, 1);

            // A level push slides the unit about 1.32 without lifting it.
            Knock(unit, {0, 0, -200});
            EXPECT_LT(Settle(unit), 0.01);
            RunFor(1);
            EXPECT_LT(Distance(unit.Position(), {0, 1, -1.32f}), 0.05);
            unit.Destroy();
            Step();
        }
    }
}

TEST_F(PhysicsTest, ACopyDrawnTowardAStreamedPositionStillReportsTheGround) {
    for (const float streamedHeight : {1.f, 2.2f}) {
        Object& copy = AddUnit({0, 1, 0});
        copy.Get<PathAgent>()->SetEnabled(false);
        Knock(copy, kKnockUp);
        const float peak = Settle(copy, [&] {
            EXPECT_TRUE(Reports(copy).empty() || !copy.Get<Body>()->IsThrown());
            // Covers a share of the remaining way each frame, a sixth at 30 fps, while the body is
            // still in flight. The target 2.2 lies above the ground, yet the landing must be
            // reported.
            copy.SetPosition(Lerp(copy.Position(), Vec3(3, streamedHeight, 0), 5.f / m_fps));
        });
        EXPECT_GT(peak, 0.3);
        EXPECT_EQ(Reports(copy), Texts{"hit Ground"});
        EXPECT_GT(copy.Position().x, 2.5);
    }
}

TEST_F(PhysicsTest, AThrownBodyAlwaysComesDownOnTheGround) {
    AddWall({0, 1, 5}, {4, 1.5f, 6});
    const struct {
        const char* what;
        Vec3 start;
        Vec3 force;
    } cases[] = {
        {"thrown onto a wall", {0, 1, 0}, {0, 500, 120}},
        {"flying inside a wall", {0, 1, 5}, kKnockUp},
        {"thrown off the field", {5, 1, -5}, {400, 250, 0}},
        {"far above the field", {0, 100, -5}, kKnockUp},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Object& unit = AddUnit(test.start);
        unit.Get<PathAgent>()->SetEnabled(false);
        Knock(unit, test.force);
        Settle(unit);
        EXPECT_EQ(Reports(unit), Texts{"hit Ground"});
        // Ground level, so a body that came down on a wall may not stay up there.
        EXPECT_EQ(unit.Position().y, 1);
        // The field ends at x = 6, and a throw past it is held at the edge.
        EXPECT_LT(unit.Position().x, 6.01f);
    }
}

TEST_F(PhysicsTest, AWallStopsASlideAndTheAgentThenWalksOn) {
    AddWall({0, 1, 1}, {4, 2.4f, 0.5f});
    Object& unit = AddUnit({0, 1, 0});
    // Given before the knock and never repeated: the agent takes it up again once the slide is
    // over.
    unit.Get<PathAgent>()->SetDestination({0, 1, -5});
    Knock(unit, {0, 0, 200});
    Settle(unit);
    // The wall's near face is at z = 0.75, and the unit's centre stops 0.3 short of it.
    EXPECT_NEAR(unit.Position().z, 0.45, 0.1);
    EXPECT_EQ(Reports(unit), (Texts{"hit Ground", "hit Wall"}));
    EXPECT_TRUE(RunUntil([&] { return unit.Position() == Vec3(0, 1, -5); }));
}

TEST_F(PhysicsTest, ATriggerCreatedOverStandingBodiesReportsEachOnceToBothSides) {
    Object& unit = AddUnit({0, 1, 0});
    World::Create("tower", {2, 1, 0}).Add<BoxCollider>();
    RunFor(1);
    // Placed between two bodies that already stand still, so the overlap has to be found without
    // either of them moving.
    Object& trigger = AddTrigger({1, 1, 0}, 1);
    RunFor(2);
    EXPECT_EQ(Reports(trigger), (Texts{"enter unit", "enter tower"}));

    trigger.SetPosition({3, 1, 0});
    RunFor(1);
    // At x = 3 the trigger has left the unit, which hears of both changes as the other side of the
    // contact.
    EXPECT_EQ(Reports(unit), (Texts{"enter trigger", "exit trigger"}));
}

TEST_F(PhysicsTest, AChildTriggerFollowsPoseScaleLayerAndSwitch) {
    Object& owner = AddUnit({0, 1, 0}, "owner");
    AddUnit({3, 1, 0});
    Object& strip = owner.AddChild("strip");
    // Reaches from the owner to 2 units in front of it.
    auto& box = strip.Add<BoxCollider>(Vec3(1, 1, 2), Vec3(0, 0.5f, 1));
    box.m_isTrigger = true;
    strip.Add<Contacts>();
    Physics::SetLayersTouch("OwnWeapon", {"Unit"}, false);
    Physics::SetLayersTouch("Ground", LayerMask::All(), false);

    // The changes add up, so their order matters. Turned by 90 degrees the strip ends at x = 2,
    // short of the unit at 3; doubled in scale it ends at 4 and touches. With the centre at 0.34
    // it ends at 2 * 1.34 = 2.68.
    const std::pair<std::function<void()>, Texts> changes[] = {
        {[&] { owner.SetRotation(YawRotation(90)); }, {}},
        {[&] { owner.SetLocalScale(Vec3(2)); }, {"enter unit"}},
        {[&] { box.SetEnabled(false); }, {"exit unit"}},
        {[&] { box.SetEnabled(true); }, {"enter unit"}},
        {[&] { box.m_center.z = 0.34f; }, {}},  // Apart by less than it takes to leave.
        {[&] { strip.SetLayer("OwnWeapon"); }, {"exit unit"}},
    };
    for (const auto& [change, expected] : changes) {
        change();
        RunFor(0.2);
        // Takes the reports and leaves the list empty, so each change is compared with its own
        // reports alone.
        EXPECT_EQ(std::exchange(strip.Get<Contacts>()->m_reports, {}), expected);
    }
}

TEST_F(PhysicsTest, ATriggerDestroyedInItsReportHitsNothingMore) {
    const Ref<Object> first = AddUnit({-0.5f, 1, 0});
    Object& second = AddUnit({0.5f, 1, 0});
    const Ref<Object> arrow = AddTrigger({0, 1, 0}, 1);
    Knock(*first, kKnockUp);
    // Within one report a new trigger is created and both sides of the contact are destroyed. The
    // second unit also stands in the trigger's reach but must hear nothing.
    arrow->Get<Contacts>()->m_onEnter = [&](Collider& other) {
        AddTrigger({0, 1, 8}, 1);
        other.Obj().Destroy();
        arrow->Destroy();
    };
    RunFor(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(Reports(second), Texts{});
}

TEST_F(PhysicsTest, WhatIsFarOutsideTheFieldTouchesNothing) {
    Object& unit = AddUnit({0, 1, 0});
    // With a radius of 5 these would touch the unit if their heights were wrongly clamped into the
    // field.
    for (const float height : {1000.f, 1e30f, NAN}) AddTrigger({0, height, 0}, 5);
    Object& stray = AddUnit({500, 1, 0});
    stray.Get<PathAgent>()->SetEnabled(false);
    Knock(stray, kKnockUp);
    Knock(unit, {NAN, 0, 0});
    RunFor(1);
    EXPECT_EQ(Reports(unit), Texts{});
    // With no floor below, the knock must not send it falling.
    EXPECT_EQ(stray.Position(), Vec3(500, 1, 0));
    EXPECT_TRUE(Logged("outside the world"));
    EXPECT_TRUE(Logged("no floor"));
}

TEST_F(PhysicsTest, QueriesSelectByLayerAndSeeChangesAtOnce) {
    Object& area = World::Create("area", {2, 1, 3});
    area.SetLayer("SpawnArea");
    area.Add<BoxCollider>(Vec3(2, 0.1f, 2)).m_isTrigger = true;
    Object& unit = AddUnit({2, 1, 3});
    const Vec3 eye{-20, 30, 0};
    // Aimed at the top of the area's box, 0.05 above its centre. The direction is not of length 1.
    const Ray ray{eye, Vec3(2, 1.05f, 3) - eye};

    EXPECT_EQ(&Physics::Raycast(ray)->collider->Obj(), &unit);
    const auto hit = Physics::Raycast(ray, {"Ground", "SpawnArea"});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Obj(), &area);
    EXPECT_LT(Distance(hit->point, {2, 1.05f, 3}), 0.01);
    area.SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray, {"Ground", "SpawnArea"})->collider->Obj().Name(), "ground");
    // The target is about 36 away, so a limit of 20 ends the ray in the air.
    EXPECT_FALSE(Physics::Raycast(ray, LayerMask::All(), 20));
    EXPECT_FALSE(Physics::Raycast({eye, kUp}));
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({eye, {}}));

    // The sphere reaches down to x = 2.2. The unit's side is at 2.3 now and at 2.1 after the move,
    // which the next query must see without a frame in between.
    EXPECT_EQ(Physics::OverlapSphere({4.7f, 1.5f, 3}, 2.5f, {"Unit"}).size(), 1u);
    unit.SetPosition({1.8f, 1, 3});
    EXPECT_TRUE(Physics::OverlapSphere({4.7f, 1.5f, 3}, 2.5f, {"Unit"}).empty());
}

}  // namespace
}  // namespace wl
