/*
 * Checks which entity the searches pick when several are in reach, and what the field looks like
 * to the camera and to a ray from above. The searches start from one fixed point on behalf of
 * Blue, and Enemy places dummies straight along z from it, so the expected winner follows from the
 * distances alone.
 */
#include "battle/entity/tower_controller.h"
#include "content/scenes/battlefield/layout.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "support/battle_keys.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using namespace keys;
using enum UnitAttackType;

class Targeting : public BattleTest {
protected:
    Targeting() { StartBattle(); }

    static constexpr Vec3 kHere{3, 1, 2};
    static EntityController* Find(float range, UnitAttackType type = Near) {
        return Entities().FindTarget(kHere, kBlue, range, type);
    }
    EntityController* Enemy(int key, float distance) {
        return SpawnDummy(kRed, key, kHere.x, kHere.z + distance);
    }
};

TEST_F(Targeting, KindComesBeforeDistanceAndTiesGoToTheLater) {
    EXPECT_EQ(Find(6), Field().towerTop.Get());
    Enemy(kSloth, 4);
    EntityController* twin = Enemy(kSloth, 4);
    Enemy(kSloth, 5);
    EXPECT_EQ(Find(6), twin);
    EntityController* minion = Enemy(kSquirrel, 6.25f);
    // The centre is 6.25 away, and less 0.25 that is exactly 6, which still counts as within range
    // 6. The minion then wins over the sloths at 4 and 5.
    minion->m_fCorrectDistance = 0.25f;
    EXPECT_EQ(Find(6), minion) << "its edge is exactly in range";
    minion->IsInvisible = true;
    EXPECT_EQ(Find(6), twin);
    EXPECT_EQ(Entities().FindTarget(kHere, kBlue, 6, Near, EEntityType::Tower).Get(), Field().towerTop.Get());
}

TEST_F(Targeting, FliersAreOutOfMeleeReachAndFirstForATypedShooter) {
    EntityController* flier = Enemy(kDragonfly, 1.5f);
    EXPECT_EQ(Find(1.5f), nullptr);
    // The same flier at the same distance is found once the search is for a ranged attacker.
    EXPECT_EQ(Find(1.5f, Range), flier);
    Enemy(kSquirrel, 1);
    EXPECT_EQ(Entities().FindTarget(kHere, kBlue, 2, Range, EEntityType::Tower).Get(), flier);
}

TEST_F(Targeting, AreasMeasureToTheCentreAndFindTheHidden) {
    EntityController* hidden = Enemy(kFox, 2);
    hidden->IsInvisible = true;
    // At 3.2 the centre lies outside the radius of 3, so the sloth has to be missing from both
    // lists below.
    Enemy(kSloth, 3.2f);
    const auto friendly = SpawnDummy(kBlue, kFox, 3, 3);
    // The splash search also returns the tower, which the plain list leaves out.
    EXPECT_EQ(Entities().FindSplashRange(kHere, kBlue, 3), (EntityList{hidden, Field().towerTop}));
    EXPECT_EQ(Entities().FindTargetListInRange(kHere, kBlue, 3), EntityList{hidden});
    EXPECT_EQ(Entities().FindTeamList(kHere, kBlue, 2000), EntityList{friendly});
    EXPECT_EQ(Entities().GetNearest(kHere, kRed).Get(), hidden);

    Room::Destroy(hidden->Obj());
    Step();
    EXPECT_TRUE(Entities().FindTargetListInRange(kHere, kBlue, 3).empty()) << "the destroyed count as absent";
}

TEST_F(Targeting, TheWholeFieldIsInViewAboveTheHandAndSpawnAreasLieOnTop) {
    for (const float x : {-Field::kHalfWidth, Field::kHalfWidth}) {
        const Vec3 blueEnd = Field().camera->WorldToViewport({x, Field::kGroundY, Field::kHalfLength});
        EXPECT_TRUE(blueEnd.x > 0 && blueEnd.x < 0.5f && blueEnd.y > 0.24f && blueEnd.y < 0.9f);
    }

    const Ref<Object> area = Field().spawnAreaTop[static_cast<int>(kRed)];
    area->SetActive(true);
    // The ray falls from height 9 and reports the first collider of the two layers, so it names
    // the area only where that lies above the ground.
    const auto isOpen = [&](float x, float z) {
        return &Physics::Raycast({{x, 9, z}, -kUp}, {"Ground", "SpawnArea"})->collider->Obj() == area;
    };
    EXPECT_TRUE(isOpen(5.5f, -2.1f) && isOpen(-5.5f, -7.5f));
    EXPECT_FALSE(isOpen(-3, -4) || isOpen(3, 4));
}

}  // namespace
}  // namespace wl
