/*
 * Drives an animation state machine on a small model and checks what comes out. One shared
 * definition supplies a rest state, a looping run, a one-shot attack and a stun; tests set
 * parameters, step frames, then compare the current state, the leg's local pose and the texts a
 * listener collected. Clip events and the attack's behaviour send the same message, so that list
 * also shows their order. A value curve and a camera path follower are tested at the end.
 */
#include "engine/anim/animator.h"

#include "engine/anim/path_follower.h"
#include "engine/world/clock.h"
#include "support/engine_test.h"

namespace wl {
namespace {

using When = AnimCondition;
using Texts = std::vector<std::string>;

class Listener : public Component {
public:
    Texts m_heard;
    std::function<void()> m_reaction;

private:
    void OnCreate() override {
        DeclareMessage("OnAnimEvent", [this](std::string_view text) {
            m_heard.emplace_back(text);
            if (m_reaction) m_reaction();
        });
    }
};

class NoteLeaving : public StateBehaviour {
    void OnStateLeft(Animator& animator) override { animator.Obj().Send("OnAnimEvent", "left"); }
};

std::shared_ptr<const AnimatorDef> Creature() {
    AnimatorDef def;
    def.states = {
        {.name = "Idle", .tag = "Idle"},
        {.name = "Run",
         .tag = "Move",
         .clip = AnimClip::Loop(0.5f).Move("Leg", {{0, {0, 1, 0}}}).Event(0, "step")},
        {.name = "Bite",
         .tag = "Attack",
         .clip = AnimClip::Once(1)
                     .Turn("Leg", {{0, {}}, {1, {0, 90, 0}}})
                     .Scale("Leg", {{0, Vec3(1)}, {1, Vec3(3)}})
                     .Event(1, "done")
                     .Event(0.5f, "atk"),
         .speedParameter = "AttackSpeed",
         .behaviour = MakeBehaviour<NoteLeaving>},
        {.name = "Stun"},
    };
    // Rows without a from state apply whatever state is current: Stun can cut Bite short.
    def.transitions = {
        {.to = "Stun", .when = {When::Is("State", 9)}},
        {.to = "Bite", .when = {When::Trigger("TriAttack")}},
        {.from = "Bite", .to = "Idle", .atClipEnd = true},
        {.from = "Stun", .to = "Idle", .when = {When::IsNot("State", 9)}},
        {.from = "Idle", .to = "Run", .when = {When::Is("IsMove", true)}, .fade = 0.2f},
    };
    return std::make_shared<AnimatorDef>(std::move(def));
}

class AnimatorTest : public EngineTest {
protected:
    Object& m_model = World::Create("model");
    // Members are initialised in declaration order, so the model must stay above the parts added
    // to it. Clip moves are added to this rest position.
    Object& m_leg = m_model.AddChild("Body").AddChild("Leg", {2, 0, 0});
    Listener& m_listener = m_model.Add<Listener>();
    Animator& m_animator = m_model.Add<Animator>(Creature());
};

TEST_F(AnimatorTest, ATriggerPlaysAStateOnceAtItsSpeedWithEveryEvent) {
    m_animator.SetFloat("AttackSpeed", 2);
    for (const int fps : {3, 30, 144}) {
        SCOPED_TRACE(fps);
        m_fps = fps;
        m_listener.m_heard.clear();
        const double start = Clock::Time();
        m_animator.SetTrigger("TriAttack");
        Step();
        EXPECT_EQ(m_animator.CurrentState().tagHash, AnimHash("Attack"));
        ASSERT_TRUE(RunUntil([&] { return m_animator.CurrentStateName() == "Idle"; }));
        // The 1 s clip at speed 2 takes 0.5 s, give or take two frames: 0.7 s at 3 fps, 0.07 s at
        // 30.
        EXPECT_NEAR(Clock::Time() - start, 0.5, 2.1 / fps);
        RunFor(2);
        // At 3 fps one frame covers 0.67 s of clip, yet neither event may be lost, and they come
        // by time although the clip declares "done" first.
        EXPECT_EQ(m_listener.m_heard, (Texts{"atk", "done", "left"}));
    }
}

TEST_F(AnimatorTest, AnInterruptedStateDropsItsEventsAndTellsItsBehaviour) {
    m_animator.SetTrigger("TriAttack");
    RunFor(0.3);
    m_animator.SetInt("State", 9);
    RunFor(2);
    EXPECT_EQ(m_animator.CurrentStateName(), "Stun");
    EXPECT_EQ(m_listener.m_heard, Texts{"left"});

    m_animator.SetInt("State", 0);
    Step();
    EXPECT_EQ(m_animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ALoopFadesInFromRestRepeatsItsEventsAndPausesWithTime) {
    m_animator.SetBool("IsMove", true);
    Step(3);
    // Three frames are half of the 0.2 s fade, so y is halfway between rest 0 and the clip's 1.
    EXPECT_LT(Distance(m_leg.LocalPosition(), {2, 0.5f, 0}), 0.01f);
    RunFor(1.1);
    EXPECT_EQ(m_leg.LocalPosition(), Vec3(2, 1, 0));
    Clock::SetTimeScale(0);
    RunFor(2);
    // About 1.2 s of a 0.5 s loop pass the event at 0, 0.5 and 1 s; the 2 s at time scale 0 add
    // none.
    EXPECT_EQ(m_listener.m_heard, Texts(3, "step"));
}

TEST_F(AnimatorTest, PlayPosesAtOnceAndRefusesAnUnknownState) {
    m_animator.Play("Bite", 1);
    // No frame has run since Play, so Play itself must have written the pose.
    EXPECT_NEAR(YawOf(m_leg.Forward()), 90, 0.01);
    EXPECT_EQ(m_leg.LocalScale(), Vec3(3));

    m_animator.Play("Dance");
    EXPECT_TRUE(TakeError("no animation state named \"Dance\""));
    EXPECT_EQ(m_animator.CurrentStateName(), "Bite");
}

TEST_F(AnimatorTest, SurvivesLosingAPartAndBeingDestroyedByItsOwnEvent) {
    // The plain reference dangles once the model is gone, so the wait below tests this one, which
    // turns empty.
    const Ref<Object> model = m_model;
    m_leg.Destroy();
    m_listener.m_reaction = [&] {
        World::Create("spawned").Add<Animator>();
        m_model.SetActive(false);
        m_model.Destroy();
    };
    m_animator.SetTrigger("TriAttack");
    EXPECT_TRUE(RunUntil([&] { return !model; }));
    Step();
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
    const Curve curve{{0, 0}, {0.1f, 9}, {2, 10}, {3, 10}, {4, 0}};
    for (const Curve::Key& key : curve.Keys()) EXPECT_FLOAT_EQ(curve.At(key.time), key.value);
    // The keys never fall before time 3, so a drop between neighbouring samples would mean the
    // curve had overshot a key.
    for (int i = 0; i < 299; ++i) EXPECT_LE(curve.At(i / 100.f), curve.At((i + 1) / 100.f) + 1e-5f) << i;
    EXPECT_EQ(curve.At(-1), 0);
    EXPECT_EQ(curve.At(9), 0);
    // 1.5 is a quarter of the way from 1 to 3, and a quarter of 40 is 10.
    EXPECT_FLOAT_EQ(Curve::Linear({{1, 0}, {3, 40}}).At(1.5f), 10);
    EXPECT_EQ(Curve().At(1), 0);
}

using PathFollowerTest = EngineTest;

TEST_F(PathFollowerTest, WaitsUntilSwitchedOnThenFliesFromWhereItWasPut) {
    Object& camera = World::Create("camera");
    auto& follower = camera.Add<PathFollower>(
        PathFollowerDef{.points = {{-30, 30, 0}, {-10, 10, 0}}, .seconds = 0.6f, .lookAt = Vec3(0)});
    // Moved after the follower was added: the flight has to start from here, not from where the
    // camera was then.
    camera.SetPosition({-41, 70, 0});
    RunFor(1);
    follower.SetEnabled(true);
    Step();
    EXPECT_GT(camera.Position().y, 65);
    EXPECT_LT(camera.Position().y, 70);

    RunFor(0.7);
    EXPECT_EQ(camera.Position(), Vec3(-10, 10, 0));
    EXPECT_LT(Distance(camera.Forward(), glm::normalize(Vec3(1, -1, 0))), 1e-3f);
    EXPECT_FALSE(follower.IsEnabled());
}

}  // namespace
}  // namespace wl
