/*
 * Tests the modelling kit from the bottom up: closed shapes, then motions on a rig, then whole
 * creatures with their attachment points, meshes, portraits and animators. The creature tests
 * build their subjects through Make, and most of them go through AllCreatures, so a newly listed
 * creature is checked without further work.
 */
#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"
#include "content/ui/theme/card_face.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace wl {
namespace {

/// Negative for a shape that is inside out; it changes with the position when the shape has a hole.
float VolumeOf(const Shape& shape) {
    const Mesh& mesh = shape.ToMesh();
    float volume = 0;
    for (const Mesh::Face& face : mesh.faces) {
        const auto corner = [&](int i) { return mesh.points[face.points[i]].position; };
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of
        // this triple product. Over a closed surface the parts outside the shape cancel.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
    const std::pair<const char*, Shape> solids[] = {
        {"ball", Ball({}, Vec3(1), kWhite)},
        {"dome", Dome({}, Vec3(1), kWhite)},
        {"box", Box({}, {1, 2, 3}, kWhite)},
        {"bevelled box", Box({}, {1, 2, 3}, kWhite, 0.2f)},
        {"hoop", Hoop({}, 1, 0.3f, kWhite)},
        {"limb along x", Limb({}, kRight, 0.5f, 0.3f, kWhite)},
        {"rod downward", Rod({}, -kUp, 0.5f, 0.3f, kWhite)},
        {"horn", Horn({}, {0, 1, 0.3f}, {1, 2, 0}, 0.4f, kWhite)},
        {"feather", Feather({}, {2, 0, 1}, 1, kWhite)},
        {"rock", Ball({}, Vec3(1), kWhite).Roughened(0.2f)},
    };
    for (const auto& [name, shape] : solids) {
        SCOPED_TRACE(name);
        EXPECT_GT(VolumeOf(shape), 0.02f);
        // Moving the shape would change the sum if it had a hole, and mirroring would turn the sum
        // negative if the faces were not turned round as well.
        EXPECT_NEAR(VolumeOf(shape.Mirrored().Moved({3, 4, 5})), VolumeOf(shape), 1e-3f);
    }
}

TEST(Motions, AddUpAndMirrorAPair) {
    Rig rig;
    rig.Base().Pair("Wing", {1, 0, 0}, Sheet({{{2, 0, 0}}}, kWhite));
    const Motion lift = Motion().Turn("Wing*", {{0, {}}, {1, {0, 0, 30}}});

    // The sum turns 30 + 60 = 90 degrees at its end. The point at x 2 lies 1 unit from the pivot
    // at x 1, so it swings up to {1, 1, 0}, and its mirror image to {-1, 1, 0}.
    const Mesh posed = rig.Posed((lift + lift * 2).Once(2), 2);
    EXPECT_LT(Distance(posed.points.at(0).position, {1, 1, 0}), 1e-4f);
    EXPECT_LT(Distance(posed.points.at(1).position, {-1, 1, 0}), 1e-4f);
}

class CreatureTest : public EngineTest {
protected:
    static Object& Make(const CreatureDef& def, ETeam team = ETeam::Red) {
        Object& root = World::Create(def.name);
        AddCreature(root, def, team);
        return root;
    }
};

TEST_F(CreatureTest, EveryCreatureHasWhatABattleNeeds) {
    for (const CreatureDef* def : AllCreatures()) {
        SCOPED_TRACE(def->name);
        Object& creature = Make(*def);
        for (const char* point : {"Root_Dummy", "FXDummy_breast", "FXDummy_name", "FXDummy_fire"}) {
            EXPECT_TRUE(creature.FindInTree(point)) << point;
        }
        const MeshPtr mesh = creature.GetInTree<MeshRenderer>()->GetMesh();
        EXPECT_LE(mesh->faces.size(), 900u);
        for (const Mesh::Point& point : mesh->points) ASSERT_TRUE(IsFinite(point.position));
        // Creatures of the same kind and team must share one mesh, while the other team needs its
        // own.
        EXPECT_EQ(Make(*def).GetInTree<MeshRenderer>()->GetMesh(), mesh);
        EXPECT_NE(Make(*def, ETeam::Blue).GetInTree<MeshRenderer>()->GetMesh(), mesh);
    }
}

// A card's name stands on a band across the foot of its picture, which must leave the creature's face in
// view: most of each creature is drawn above the band.
TEST_F(CreatureTest, ACardsNameBandHidesLittleOfItsCreature) {
    using namespace Theme;
    // This is the band's top edge as a fraction down from the top of the picture. For a picture
    // 100 high, a band 20 high centred at -40 has its edge at -30, which gives 0.5 + 0.3 = 0.8.
    const float bandTop = 0.5f - (kCardNameBand.at.y + kCardNameBand.size.y / 2) / kCardPictureSize.y;
    float shares = 0;
    for (const CreatureDef* def : AllCreatures()) {
        SCOPED_TRACE(def->name);
        const Image picture = CreaturePortrait(*def)->Pixels();
        const int bandRow = static_cast<int>(static_cast<float>(picture.height) * bandTop);
        int drawn = 0;
        int hidden = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const bool opaque = picture.At(x, y).a > 128;
                drawn += opaque;
                hidden += opaque && y >= bandRow;
            }
        }
        // A blank portrait must stop here, before its count is used as a divisor.
        ASSERT_GT(drawn, 0);
        const float share = static_cast<float>(hidden) / static_cast<float>(drawn);
        // A single creature may have up to 40 percent of its pixels hidden, but the average over
        // all of them must stay below 20.
        EXPECT_LT(share, 0.4f);
        shares += share;
    }
    EXPECT_LT(shares / static_cast<float>(AllCreatures().size()), 0.2f);
}

TEST_F(CreatureTest, TheAnimatorFollowsAUnitThroughItsLife) {
    Animator& animator = *Make(kSunBear).Get<Animator>();
    // Parameters carry over from step to step, so the order matters. The step that sets nothing
    // expects Hold again after the attack because State is still 13, and Die must win although
    // State is still 9 and TriHitted arrives with it.
    const struct {
        std::vector<std::pair<const char*, int>> parameters;
        double seconds;
        std::string_view state;
    } steps[] = {
        {{{"IsMove", 1}}, 0.1, "Move"},
        {{{"State", 13}, {"IsMove", 0}}, 0.1, "Hold"},
        {{{"TriAttack", 1}}, 0.3, "Attack"},
        {{}, 1, "Hold"},
        {{{"State", 0}, {"TriSkill", 1}, {"IsSkill", 1}}, 0.5, "Skill"},
        {{{"IsSkill", 0}}, 0.1, "Idle"},
        {{{"State", 9}}, 2, "Stun"},
        {{{"IsDie", 1}, {"TriDie", 1}, {"TriHitted", 1}}, 2, "Die"},
        {{{"State", 0}, {"IsDie", 0}, {"TriRevive", 1}}, 0.3, "Revive"},
        {{{"IsMove", 1}}, 2, "Move"},
    };
    for (const auto& step : steps) {
        for (const auto& [name, value] : step.parameters) animator.SetInt(name, value);
        RunFor(step.seconds);
        ASSERT_EQ(animator.CurrentStateName(), step.state);
    }
}

}  // namespace
}  // namespace wl
