/*
 * Checks the displays that follow entities on the battlefield: health gauges, rising damage
 * numbers and the fading copies of a motion trail. Each case lets frames pass and then reads
 * positions, activity and the log, because the displays update as time advances. Gauges are tested
 * through the entities that own them, while the number queue and the trails are created directly.
 */
#include "battle/entity/base_tower_controller.h"
#include "battle_scene/world_hud/hud_controller.h"
#include "battle_scene/world_hud/hud_follow_target.h"
#include "battle_scene/world_hud/motion_trail.h"
#include "core/common/com_type.h"
#include "core/ui/ui_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "support/battle_keys.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using namespace keys;

class WorldHud : public BattleTest {
protected:
    WorldHud() { StartBattle(); }

    static MotionTrail& MakeTrail(int ghosts) {
        Object& effect = World::Create("trail");
        for (int i = 0; i < ghosts; ++i) {
            Object& ghost = effect.AddChild("ghost");
            ghost.SetActive(false);
            ghost.Add<MeshRenderer>();
            ghost.Add<MotionTrailRenderer>();
        }
        MotionTrail& trail = effect.Add<MotionTrail>();
        trail.ValueName = "_Fade";
        return trail;
    }
    static auto Ghosts(MotionTrail& trail) { return trail.Obj().GetAllInTree<MeshRenderer>(); }
};

TEST_F(WorldHud, AGaugeStaysOverItsEntityAndHidesOffScreen) {
    const auto flier = Spawn(kBlue, kDragonfly, 0, 8);
    Object& gauge = flier->m_HUD_HP->Obj();
    // Activity is read from the slider's object, since that is what gets hidden while the gauge
    // stays attached to its entity.
    const Object& bar = flier->m_HUD_HP->Entries().front().slider->Obj();
    RunFor(1);
    // The head is seen by the main camera and the gauge by the UI camera, so the two positions can
    // only be compared on the screen.
    const Vec2 head = Camera::Main()->WorldToScreen(flier->Obj().FindChild("HUDRoot")->Position());
    const Vec2 shown = Camera::ForLayer("UI")->WorldToScreen(gauge.Position());
    EXPECT_LT(glm::distance(head, shown), 0.1f);

    flier->m_HUD_HP->SetEnable(false);
    Step();
    EXPECT_FALSE(bar.IsActive());
    flier->m_HUD_HP->SetEnable(true);
    EXPECT_TRUE(bar.IsActive());

    Field().camera->Obj().SetRotation(Euler(-55, -90, 0));
    Step();
    EXPECT_FALSE(bar.IsActive()) << "behind the camera";
}

// A base and a creature set up their gauge one way: one with nothing to follow is nobody's from the start,
// and takes itself away at its first frame.
TEST_F(WorldHud, AGaugeWithNothingToFollowIsNobodysFromTheStart) {
    const auto sloth = Spawn(kBlue, kSloth, 0, 0);
    const struct {
        EntityController* entity;
        const char* point;
    } kCases[] = {{Field().bases[static_cast<int>(kBlue)].Get(), "Hud_Dum"},
                  {sloth.Get(), ComType::DM_POINT_HP}};
    for (const auto& [entity, point] : kCases) {
        ASSERT_TRUE(entity->m_HUD_HP) << point;
        // Renaming the point makes the lookup by name in InitHUD fail, as if the model had never
        // had one.
        entity->Obj().FindInTree(point)->SetName("Hat");
        entity->InitHUD();
        EXPECT_FALSE(entity->m_HUD_HP) << point;
    }
    TakeErrors();
}

TEST_F(WorldHud, AQueueReusesItsOldestEntryAndEmptiesWithTime) {
    const Ref<Object> object = UIManager::Instance().LoadHUD(EUIHUD::Damage);
    object->Get<HUDFollowTarget>()->m_Target = Field().ground;
    HUDController& numbers = *object->Get<HUDController>();
    // Puts in one text more than the queue holds. With a maximum of 5, the texts are 0 to 5, and
    // the last one takes over the entry of "0", which leaves "1" as the oldest. New entries stand
    // at the front.
    for (int i = 0; i <= numbers.m_nMaxComponents; ++i) {
        numbers.SetText(std::to_string(i), kWhite, 1);
        Step();
    }
    ASSERT_EQ(std::ssize(numbers.Entries()), numbers.m_nMaxComponents);
    const Ref<Label> newest = numbers.Entries().front().label;
    const Ref<Label> oldest = numbers.Entries().back().label;
    EXPECT_EQ(oldest->Text(), "1");
    // Numbers rise as they age, so the oldest has to stand higher than the newest.
    EXPECT_GT(oldest->Obj().LocalPosition().y, newest->Obj().LocalPosition().y);

    RunFor(1.2);
    EXPECT_TRUE(numbers.Entries().empty());
    // The label object is kept after its entry has gone, and is only switched off.
    EXPECT_FALSE(newest->IsEnabled());
}

TEST_F(WorldHud, ATrailLeavesFadingCopiesBehindItsModelForItsLifetime) {
    const auto fox = Spawn(kBlue, kFox, 3, 8);
    MotionTrail& trail = MakeTrail(14);
    trail.UseLifeTime = true;
    trail.EffectLifeTime = 1.5f;
    trail.Initialize(&fox->Obj());
    RunFor(0.55);
    const auto ghosts = Ghosts(trail);
    ASSERT_GE(ghosts.size(), 5u);
    // Blue marches towards lower z, so the copy with the greater z was left behind earlier. The
    // front of the list is therefore the older copy, and its fade value is the higher one.
    EXPECT_GT(ghosts.front()->Obj().Position().z, ghosts.back()->Obj().Position().z + 0.2f);
    EXPECT_GT(ghosts.front()->GetMaterial().fade, ghosts.back()->GetMaterial().fade);
    RunFor(2.6);
    EXPECT_TRUE(Ghosts(trail).empty());
    EXPECT_FALSE(Logged("Ghost"));

    // Two ghosts run out within half a second and this gets logged, whereas the fourteen above
    // lasted without a message.
    MakeTrail(2).Initialize(&fox->Obj());
    RunFor(0.5);
    EXPECT_TRUE(Logged("Ghost")) << "too few";
    // The model goes while its trail is still at work. No check follows, because the point is that
    // the frames after it run through.
    Room::Destroy(fox->Obj());
    RunFor(2);
}

}  // namespace
}  // namespace wl
