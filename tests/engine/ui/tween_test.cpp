/*
 * Checks where tweens stand after a given number of frames. The first fixture stops scaled time,
 * so whatever moves there runs on the real clock. The second builds pages and popups to find out
 * which repeating tweens pause beneath a dim. Frame rates are fixed, so expected values follow
 * from counting frames: 0.1 seconds each at 10 a second, and 1.2 degrees for a turn of 360 in 10
 * seconds at 30 a second.
 */
#include "engine/ui/tween.h"

#include "engine/ui/button.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/widget.h"
#include "engine/world/clock.h"
#include "support/ui_test.h"

namespace wl {
namespace {

class Tweens : public EngineTest {
protected:
    Tweens() {
        m_fps = 10;
        Clock::SetTimeScale(0);
    }
    float X() const { return m_object.LocalPosition().x; }

    Object& m_object = World::Create("Moved");
};

TEST_F(Tweens, RunOnRealTimeInEveryStyle) {
    // The position runs from 0 to 100, so x reads as a percentage. With a delay of 0.25, five
    // frames leave 0.25 seconds of movement: 25. Ping-pong after 1.3 seconds is 0.3 into its way
    // back: 70; after 2.4 it goes forward again: 40. Easing out has covered 1 - 0.5 * 0.5 = 0.75
    // of the way at half time. A custom curve may leave the range from 0 to 1, and the value
    // follows it to -50.
    const struct {
        TweenDef def;
        int frames;
        float x;
    } cases[] = {
        {{.seconds = 1}, 3, 30},
        {{.seconds = 1}, 14, 100},
        {{.seconds = 0}, 1, 100},
        {{.seconds = 1, .delay = 0.25f}, 5, 25},
        {{.seconds = 1, .autoPlay = false}, 5, 0},
        {{.seconds = 1, .repeat = TweenRepeat::Loop}, 13, 30},
        {{.seconds = 1, .repeat = TweenRepeat::PingPong}, 13, 70},
        {{.seconds = 1, .repeat = TweenRepeat::PingPong}, 24, 40},
        {{.seconds = 1, .easing = Easing::Out}, 5, 75},
        {{.seconds = 1, .curve = [](float time) { return -time; }}, 5, -50},
    };
    for (const auto& [def, frames, x] : cases) {
        Object& object = World::Create("Case");
        object.Add<PositionTween>(Vec3(), Vec3(100, 0, 0), def);
        Step(frames);
        EXPECT_NEAR(object.LocalPosition().x, x, 0.01) << "after " << frames << " frames";
    }
}

TEST_F(Tweens, TurnBackMidwayAndFinishOncePerRun) {
    auto& tween = m_object.Add<PositionTween>(Vec3(), Vec3(100, 0, 0), TweenDef{.seconds = 1});
    int finishes = 0;
    tween.onFinished.Add([&] { ++finishes; });
    Step(6);
    tween.PlayReverse();
    Step(2);
    // Six frames forward reach 60 and two back leave 40; the rest of the way to 0 takes four of
    // the ten frames below. Turning round does not count as a finish, so the total is 1.
    EXPECT_NEAR(X(), 40, 0.01);
    Step(10);
    EXPECT_EQ(finishes, 1);

    // Goes forward from the start, although the last run was in reverse.
    tween.Restart();
    Step(10);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(finishes, 2);
    // Puts the value back without playing: a running tween would stand at 10 after the next frame.
    tween.ResetToBeginning();
    Step();
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, RunTakesOverFromThePresentValue) {
    m_object.SetLocalRotation(Euler(0, 0, 17));
    // Halfway from 17 to -17 is 0. If the start were read as 343 degrees, the turn would go the
    // long way and stand at 163 instead.
    RotationTween::Run(m_object, 1, {0, 0, -17});
    AlphaTween::Run(m_object, 1, 0);
    Step(5);
    // The object was created without a widget, so the alpha tween has to have supplied one.
    EXPECT_NEAR(m_object.Get<Widget>()->Alpha(), 0.5, 1e-3);

    // Starts from the 0 degrees reached so far and takes the place of the first run. Half of the
    // way to 90 is 45 degrees, where x and y of the turned right vector are both the square root
    // of 0.5.
    RotationTween::Run(m_object, 1, {0, 0, 90});
    Step(5);
    const Vec3 right = m_object.Rotation() * kRight;
    EXPECT_NEAR(right.x, std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(right.y, std::sqrt(0.5), 1e-3);
}

// A looping decoration changes the picture on every other frame at 60 a second, all of them on the same
// frames, so the frames between draw nothing; a tween that ends keeps every frame.
TEST_F(Tweens, RepeatingTweensShowOnSharedBeatsAtThirtyASecond) {
    m_fps = 60;
    Object& once = World::Create("Once");
    Object& loop = World::Create("Loop");
    Object& pingPong = World::Create("PingPong");
    once.Add<PositionTween>(Vec3(), Vec3(100, 0, 0), TweenDef{.seconds = 2});
    loop.Add<PositionTween>(Vec3(), Vec3(100, 0, 0), TweenDef{.seconds = 3, .repeat = TweenRepeat::Loop});
    pingPong.Add<PositionTween>(Vec3(), Vec3(100, 0, 0),
                                TweenDef{.seconds = 0.7f, .repeat = TweenRepeat::PingPong});
    int onceChanges = 0, loopChanges = 0, bothChanged = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The values from before the frame; a tween has shown a change if its value differs after
        // Step.
        const float onceX = once.LocalPosition().x, loopX = loop.LocalPosition().x;
        const float pingPongX = pingPong.LocalPosition().x;
        Step();
        onceChanges += once.LocalPosition().x != onceX;
        const bool loopMoved = loop.LocalPosition().x != loopX;
        loopChanges += loopMoved;
        bothChanged += loopMoved && pingPong.LocalPosition().x != pingPongX;
    }
    EXPECT_EQ(onceChanges, 60);
    EXPECT_EQ(loopChanges, 30);
    // Equal to loopChanges, so the ping-pong tween moved on each frame on which the loop did, in
    // spite of its different length.
    EXPECT_EQ(bothChanged, 30);
    // What is shown is still where the tween stands on the real clock.
    EXPECT_NEAR(loop.LocalPosition().x, 100 / 3.f, 1);
}

class DimmedTweens : public UiTest {
protected:
    DimmedTweens() { m_fps = 30; }

    static Object& AddTurning(Object& parent, const std::string& name) {
        Object& object = parent.AddChild(name);
        object.Add<Widget>(WidgetDef{.size = {100, 100}});
        Turn(object);
        return object;
    }
    static void Turn(Object& object) {
        // 36 degrees a second, so ten frames of free running give 12 degrees and a held tween
        // stands out clearly.
        object.Add<RotationTween>(Vec3(), Vec3(0, 0, -360),
                                  TweenDef{.seconds = 10, .repeat = TweenRepeat::Loop});
    }
    /// A popup as the kit's users build one: a dim over the whole view that takes the taps, the popup's own
    /// decoration and a button over it, and a slow sway of the whole popup.
    Object& AddPopup(float alpha, const WidgetDef& look = {}) {
        // The tests reach the parts by index: child 0 is the dim, 1 the turning decoration, 2 the
        // button. Their order also decides what lies over the dim.
        Object& popup = m_root.AddChild("Popup");
        popup.Add<Widget>(look);
        popup.Add<PositionTween>(Vec3(), Vec3(10, 0, 0),
                                 TweenDef{.seconds = 10, .repeat = TweenRepeat::Loop});
        Object& dim = popup.AddChild("Dim");
        dim.Add<Widget>(WidgetDef{.color = {0, 0, 0, alpha}});
        dim.Add<ScreenCover>();
        dim.Add<HitArea>();
        AddTurning(popup, "PopupRays");
        Object& button = popup.AddChild("Button");
        button.Add<Widget>(WidgetDef{.size = {200, 100}});
        button.Add<HitArea>();
        return popup;
    }
    static float Turned(const Object& object) {
        // The getter takes an object that is not const, though here it is used just to read the
        // angle.
        return tweened::Rotation::Get(const_cast<Object&>(object)).z;
    }
};

TEST_F(DimmedTweens, DecorationsBeneathTheTopmostDimHoldStillUntilItGoes) {
    Object& page = m_root.AddChild("Page");
    Object& rays = AddTurning(page, "Rays");
    Object& sliding = page.AddChild("Sliding");
    sliding.Add<Widget>(WidgetDef{.size = {100, 100}});
    sliding.Add<PositionTween>(Vec3(), Vec3(100, 0, 0), TweenDef{.seconds = 10});
    // A bare group that turns a sprite around it.
    Object& arm = page.AddChild("Arm");
    Turn(arm);
    arm.AddChild("Glass", {200, 0, 0}).Add<Widget>(WidgetDef{.size = {50, 50}});
    Step(3);
    const float before = Turned(rays);
    EXPECT_LT(before, 0);

    Object& popup = AddPopup(0.68f);
    Step(30);
    // After the frame in which the dim is first seen.
    EXPECT_NEAR(Turned(rays), before - 1.2f, 0.01f) << "it turned beneath the dim";
    EXPECT_NEAR(Turned(arm), before - 1.2f, 0.01f) << "a group that holds only what the dim covers turned";
    // 33 frames have passed since it started, 1.1 of its 10 seconds, hence 11 of 100 units.
    EXPECT_NEAR(sliding.LocalPosition().x, 11, 0.01f) << "what moves once goes on";
    // Child 1 has turned for 30 frames, about 36 degrees.
    EXPECT_LT(Turned(popup.Child(1)), -30) << "what the popup shows over its dim goes on";
    EXPECT_GT(popup.LocalPosition().x, 0.9f) << "what holds the dim goes on";

    // A second popup holds the first one's decoration, and lets it go on once it has gone.
    Object& upper = AddPopup(0.68f);
    const float lower = Turned(popup.Child(1));
    Step(10);
    EXPECT_NEAR(Turned(popup.Child(1)), lower - 1.2f, 0.01f) << "beneath the upper dim";
    EXPECT_LT(Turned(upper.Child(1)), -10) << "over the upper dim";
    upper.Destroy();
    Step(10);
    // 1.2 degrees before the hold and about ten frames of 1.2 after it; without a release it would
    // still stand at lower - 1.2.
    EXPECT_LT(Turned(popup.Child(1)), lower - 10) << "once the upper popup has gone";
    EXPECT_NEAR(Turned(rays), before - 1.2f, 0.01f) << "beneath the lower dim all along";

    popup.SetActive(false);
    Step(10);
    // 10.8 degrees are nine frames, as the first of the ten may still be held. The tolerance of
    // 1.3 allows for one frame more or less.
    EXPECT_NEAR(Turned(rays), before - 1.2f - 10.8f, 1.3f) << "it goes on from where it held";
}

TEST_F(DimmedTweens, ALightOrPartialCoverHoldsNothing) {
    Object& rays = AddTurning(m_root, "Rays");
    // Each case lacks one thing that a dim needs to hold what is beneath it: darkness, taking the
    // taps, full opacity of its popup (0.68 * 0.5 is just 0.34) or covering the whole view.
    const struct {
        const char* name;
        float alpha;
        WidgetDef look;
        bool takesTaps;
    } cases[] = {
        {"a light dim", 0.3f, {}, true},
        {"a dim that takes no taps", 0.68f, {}, false},
        {"a dim whose popup is still fading in", 0.68f, {.color = {1, 1, 1, 0.5f}}, true},
        {"a dim that its popup clips to half the view", 0.68f, {.size = {960, 1080}, .clip = true}, true},
    };
    for (const auto& [name, alpha, look, takesTaps] : cases) {
        Object& popup = AddPopup(alpha, look);
        popup.Child(0).Get<HitArea>()->SetEnabled(takesTaps);
        const float before = Turned(rays);
        Step(10);
        // Ten free frames turn it by 12 degrees; a hold from the second frame on would leave it at
        // 1.2.
        EXPECT_LT(Turned(rays), before - 10) << name;
        popup.Destroy();
        // Destruction happens at the end of a frame, so this clears the popup away before the next
        // case.
        Step();
    }
}

}  // namespace
}  // namespace wl
