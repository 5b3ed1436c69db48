/*
 * Starts coroutines on a component and follows them through a counter and a trail of letters. A
 * routine runs at once up to its first wait, and the frames that Step and RunFor play then resume
 * it. Stopping, deactivating and destroying are tried from outside and from within a running
 * routine. One second is 30 frames here.
 */
#include "engine/world/clock.h"
#include "support/engine_test.h"

namespace wl {
namespace {

class Actor : public Component {
public:
    Actor() {
        DeclareRoutine("CoCount", [this] { return CoCount(); });
    }

    Routine CoCount() {
        // Counts before it waits, so the first count falls into StartRoutine itself.
        for (;; co_await Seconds(0.1f)) ++count;
    }
    Routine CoWaits() {
        trail += "a";
        co_await EndOfFrame();
        trail += "b";
        co_await NextFrame();
        trail += "c";
        co_await RealSeconds(1);
        trail += "d";
        co_await Seconds(1);
        trail += "e";
    }
    // The action is taken by value, so it lives in the coroutine's own frame and outlasts the
    // caller's temporaries. With 0 seconds there is no wait, and the action runs before the
    // starting call returns.
    Routine CoChild(float seconds, std::function<void()> action) {
        if (seconds > 0) co_await Seconds(seconds);
        action();
    }
    Routine CoParent(float seconds, std::function<void()> action) {
        Routine child = CoChild(seconds, action);
        co_await child;
        trail += "after";
    }
    Routine CoJoin(RoutineHandle other) {
        co_await other;
        trail += "joined";
    }

    int count = 0;
    std::string trail;
};

class RoutineTest : public EngineTest {
protected:
    Ref<Actor> m_actor = World::Create("actor").Add<Actor>();
};

TEST_F(RoutineTest, EachWaitEndsAtItsOwnTime) {
    Clock::SetTimeScale(0);
    m_actor->StartRoutine(m_actor->CoWaits());
    EXPECT_EQ(m_actor->trail, "a");
    Step();
    EXPECT_EQ(m_actor->trail, "ab");
    Step();
    EXPECT_EQ(m_actor->trail, "abc");
    RunFor(5);
    // Real seconds pass although scaled time stands still, so "d" comes. The scaled second after
    // it cannot elapse until the scale is 1 again, and then it takes 30 full frames.
    EXPECT_EQ(m_actor->trail, "abcd");
    Clock::SetTimeScale(1);
    Step(29);
    EXPECT_EQ(m_actor->trail, "abcd");
    Step();
    EXPECT_EQ(m_actor->trail, "abcde");
}

TEST_F(RoutineTest, StopsByHandleByNameAllAtOnceAndWithItsObject) {
    RoutineHandle handle;
    // The last way switches the object off and on again: the routine must not come back with it.
    const std::function<void()> stops[] = {
        [&] { handle.Stop(); }, [&] { m_actor->StopRoutine("CoCount"); }, [&] { m_actor->StopAllRoutines(); },
        [&] { m_actor->Obj().SetActive(false), m_actor->Obj().SetActive(true); }};
    for (const auto& stop : stops) {
        m_actor->count = 0;
        handle = m_actor->StartRoutine("CoCount");
        // Names no running routine and must leave CoCount alone.
        m_actor->StopRoutine("CoOther");
        RunFor(1);
        stop();
        RunFor(1);
        // One count at the start and ten more in the first second; the second after the stop adds
        // none.
        EXPECT_EQ(m_actor->count, 11);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObjectOrByAnUnknownName) {
    m_actor->StartRoutine("CoMissing");
    EXPECT_TRUE(TakeError("CoMissing"));
    m_actor->Obj().SetActive(false);
    EXPECT_FALSE(m_actor->StartRoutine("CoCount").IsRunning());
    // CoCount would have counted at once, so 0 shows that its body was not entered.
    EXPECT_EQ(m_actor->count, 0);
}

TEST_F(RoutineTest, AParentGoesOnOnlyWhenItsChildEndedWell) {
    // The child ends by being stopped, by having its object deactivated, or by an error from using
    // an empty Ref. With 0 seconds this happens while the parent is still inside StartRoutine,
    // with 0.5 on a later frame.
    const std::function<void()> endings[] = {[&] { m_actor->StopAllRoutines(); },
                                             [&] { m_actor->Obj().SetActive(false); },
                                             [] { Ref<Object>()->Destroy(); }};
    for (const float seconds : {0.f, 0.5f}) {
        for (const auto& ending : endings) {
            // Undoes the ending that deactivates the object, as nothing would start otherwise.
            m_actor->Obj().SetActive(true);
            m_actor->StartRoutine(m_actor->CoParent(seconds, ending));
            RunFor(1);
            EXPECT_EQ(m_actor->trail, "");
        }
    }
    EXPECT_TRUE(TakeError("empty Ref"));

    m_actor->StartRoutine(m_actor->CoParent(0, [] {}));
    // Neither routine had to wait, so the parent is through without a single Step.
    EXPECT_EQ(m_actor->trail, "after");
}

TEST_F(RoutineTest, WaitsForARoutineOfAnotherComponentThatDestroysItself) {
    const Ref<Actor> other = World::Create("other").Add<Actor>();
    // A second routine on the same object, still running when the object goes.
    other->StartRoutine("CoCount");
    m_actor->StartRoutine(
        m_actor->CoJoin(other->StartRoutine(other->CoChild(1, [&] { other->Obj().Destroy(); }))));
    Step(29);
    EXPECT_EQ(m_actor->trail, "");
    Step();
    EXPECT_EQ(m_actor->trail, "joined");
    EXPECT_FALSE(other);
    // Plays further frames after the destruction, in which nothing of the destroyed component may
    // be resumed.
    RunFor(1);
}

}  // namespace
}  // namespace wl
