/*
 * Creates shots, heal fields and owned areas straight from their prefabs, without a card to launch
 * them, and checks their effect on dummies placed nearby. Each prefab takes its settings from a
 * NetValues list, where position and value type both matter; the last test passes lists that must
 * be refused. The damage field is instead added to a plain object as a component and timed frame
 * by frame.
 */
#include "battle/fields/damage_field.h"
#include "cards/card_test.h"

namespace wl {
namespace {

using enum ETeam;
using enum UnitAttackType;
using Weapons = CardTest;

TEST_F(Weapons, HomingArrowHitsOnceOrGoesWithItsTarget) {
    const auto target = SpawnDummy(Red, kSloth, 0, 3);
    const NetValues data = {Blue, Range, target->ViewID, 37.9f, 0, ""};
    Ref<Object> arrow = Create("Prefabs/BaseArrow", At(5, 3), data);
    // The two waits bracket the flight: no damage after 0.7 seconds, and exactly one hit by 1.2.
    RunFor(0.7);
    EXPECT_EQ(Lost(*target), 0);
    RunFor(0.5);
    // Damage drops its fraction, so 37.9 costs 37.
    EXPECT_EQ(Lost(*target), 37);
    EXPECT_FALSE(arrow);

    const auto neighbour = SpawnDummy(Red, kSloth, 0, 4);
    arrow = Create("Prefabs/SplashArrow", At(5, 3),
                   {Blue, Range, target->ViewID, 50.f, 0, "", 3.f, "", "Root_Dummy"});
    Step(3);
    // The target dies while the arrow is in flight. The arrow must vanish without splashing the
    // neighbour, who stands 1 unit from the target.
    Kill(*target);
    Step(2);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(Lost(*neighbour), 0);
}

TEST_F(Weapons, StraightArrowPassesFriendsAndTheDeadAndStopsAtTheFirstEnemy) {
    const auto ally = SpawnDummy(Blue, kSloth, -3, 4);
    const auto corpse = SpawnDummy(Red, kSloth, -2, 4);
    const auto first = SpawnDummy(Red, 2001, 0, 4);
    const auto second = SpawnDummy(Red, kSloth, 1, 4);
    Kill(*corpse);
    // The yaw of 90 sends the arrow along x from -4, so it meets the ally at -3, the corpse at -2
    // and the first enemy at 0. The second enemy at 1 must be shielded by the first.
    Create("Prefabs/LinearArrow", At(-4, 4) + kUp, {Blue, Range, 20.f, 0, 6.f, "", ECondition::Stun, 5.f, ""},
           90);
    RunFor(1.5);
    EXPECT_EQ(Lost(*first), 20);
    EXPECT_TRUE(Has(*first, ECondition::Stun));
    EXPECT_FALSE(Has(*ally, ECondition::Stun));
    EXPECT_EQ(Lost(*second), 0);
}

TEST_F(Weapons, HealFieldHealsOnceAndGoes) {
    const auto ally = SpawnDummy(Blue, kSloth, 1, 4);
    ally->m_nHP = 100;
    const Ref<Object> field =
        Create("Prefabs/FieldEffectHeal", At(0, 4), {Blue, All, 2.f, 1.f, 30.9f, "", ""});
    RunFor(1.2);
    // One heal of 30.9 truncated to 30 lifts 100 to 130; a second would show as 160.
    EXPECT_EQ(ally->m_nHP, 130);
    EXPECT_FALSE(field);
}

TEST_F(Weapons, OwnedAreasActForTheirTimeAndGoWithTheirOwner) {
    const auto owner = SpawnDummy(Blue, kSloth, -4, 5);
    const auto enemy = SpawnDummy(Red, kSloth, 2, 4);
    const auto layAreas = [](int ownerId) {
        return std::pair(Create("Prefabs/BlackholeArea", At(0, 4), {ownerId, Blue, 3.f, 3.f, 10}),
                         Create("Prefabs/TurtleField", At(0, 4), {ownerId, Blue, 6.f, 3.f, -0.5f}));
    };
    const auto anyArea = [] { return World::Find("BlackholeArea") || World::Find("TurtleField"); };

    layAreas(owner->ViewID);
    RunFor(2.5);
    // The enemy started at x 2 and has been drawn half a unit toward the area's centre at 0.
    EXPECT_NEAR(enemy->GetPosition().x, 1.5f, 0.05f);
    EXPECT_TRUE(Has(*enemy, ECondition::Stun));
    EXPECT_FLOAT_EQ(enemy->Stat(EEntityStat::MovSpeed), enemy->Row()._move_speed / 2);
    // This brings the total to 3.2 seconds, just past the 3 given to both areas, and their
    // conditions must leave with them.
    RunFor(0.7);
    EXPECT_FALSE(anyArea());
    EXPECT_TRUE(ConditionsOf(*enemy).empty());
    EXPECT_EQ(Lost(*enemy), 0);

    layAreas(owner->ViewID);
    Step();
    Kill(*owner);
    RunFor(1.2);
    EXPECT_FALSE(anyArea());
    // This id stands for an owner that does not exist, so the areas must go almost at once.
    layAreas(12345);
    Step(2);
    EXPECT_FALSE(anyArea());
}

TEST_F(Weapons, DamageFieldIsOnForAFifthOfTheTime) {
    Object& object = World::Create("Field");
    const SphereCollider& volume = object.Add<SphereCollider>();
    object.Add<DamageField>().Initialize(TopTower());
    int framesOn = 0;
    for (int frame = 0; frame < 10 * m_fps; ++frame) {
        Step();
        // The flag adds 1 for each frame with the collider on, so ten seconds should total about
        // two seconds' worth of frames.
        framesOn += volume.IsEnabled();
    }
    EXPECT_NEAR(framesOn, 2 * m_fps, 10);
}

TEST_F(Weapons, BadInstantiationDataIsRefused) {
    const auto bystander = SpawnDummy(Red, kSloth, 0, 4);
    const int id = bystander->ViewID;
    // Lists can fail by length, type or value: {kSloth, Blue} lacks the level, the first BaseArrow
    // passes the integer 10 where 10.f is expected, and key 999 has no row.
    const std::pair<const char*, NetValues> cases[] = {
        {"Models/sloth_blue", {kSloth, Blue}},
        {"Models/sloth_blue", {kSloth, End, 0}},
        {"Models/sun_bear_blue", {1004, Blue, -1}},
        {"Models/phoenix_blue", {999, Blue, 0}},
        {"Prefabs/SkillMeteor", {106, Blue, 0, 0}},
        {"Prefabs/SkillColdWave", {104, Blue, -1}},
        {"Prefabs/SkillColdWave", {104, End, 0}},
        {"Prefabs/SkillWeakness", {110, 7, 0}},
        {"Prefabs/SkillMine", {999, Blue, 0}},
        {"Prefabs/BaseArrow", {Blue, Range, id, 10, 0, ""}},
        {"Prefabs/BaseArrow", {Blue, END, id, 10.f, 0, ""}},
        {"Prefabs/SplashArrow", {Blue, Range, id, 10.f, 0, ""}},
        {"Prefabs/EffectArrow", {Blue, Range, id, 10.f, 0, "", 18, 1.f, 1.f, "", true, false}},
        {"Prefabs/LinearArrow", {End, Range, 10.f, 0, 6.f, "", ECondition::Stun, 5.f, ""}},
        {"Prefabs/FieldEffectSplash", {Blue, Near, 2.f, 1.f, 30.f, "", ""}},
        {"Prefabs/FieldEffectHeal", {End, All, 2.f, 1.f, 30.f, "", ""}},
        {"Prefabs/TurtleBomb", {End, 0.f, 2.f, 30.f, ""}},
        {"Prefabs/BlackholeArea", {id, End, 3.f, 3.f, 10}},
        {"Prefabs/TurtleField", {}},
    };
    for (const auto& [path, data] : cases) {
        SCOPED_TRACE(path);
        const Ref<Object> object = Create(path, At(0, 4), data);
        // The name is taken before the step, after which the object is gone.
        const std::string refusal = "Refused the object \"" + object->Name() + '"';
        Step();
        EXPECT_FALSE(object);
        EXPECT_TRUE(Logged(refusal));
    }
    EXPECT_TRUE(TakeError("Missing Table Data.. Key:999"));
    EXPECT_EQ(Lost(*bystander), 0);
}

}  // namespace
}  // namespace wl
