/*
 * Checks the lifetime rules of the world: the order of component calls, destruction, delayed
 * calls, messages, templates, scene loads, poses and what a restart keeps. Most tests attach a
 * Probe that appends one letter for each call to m_calls, then compare the whole string, so a
 * missing, extra or misplaced call shows. Calls returns the string and empties it, so each
 * comparison covers just what came since the last one.
 */
#include <ctime>

#include "engine/services/prefs.h"
#include "engine/world/callback.h"
#include "engine/world/clock.h"
#include "engine/world/random.h"
#include "engine/world/templates.h"
#include "support/engine_test.h"

namespace wl {
namespace {

/// Writes a letter for each call that it gets.
class Probe : public Component {
public:
    explicit Probe(std::string& calls) : m_calls(calls) {
        DeclareMessage("Ping", [this](std::string_view text) { m_calls += text; });
        DeclareMessage("Pong", [this] { m_calls += "pong"; });
    }
    std::function<void()> onCreate, onFrame, onDestroy;

private:
    // Writes the letter before the extra action runs, so what the action writes follows it, and
    // the letter stays even if the action is abandoned.
    void Note(char call, const std::function<void()>& extra = {}) {
        m_calls += call;
        if (extra) extra();
    }
    void OnCreate() override { Note('C', onCreate); }
    void OnEnable() override { Note('+'); }
    void OnStart() override { Note('S'); }
    void OnFixedStep() override { Note('x'); }
    void OnFrame() override { Note('F', onFrame); }
    void OnDisable() override { Note('-'); }
    void OnDestroy() override { Note('D', onDestroy); }
    void OnQuit() override { Note('Q'); }

    // A reference, so the string has to outlive the probe, including its last "D".
    std::string& m_calls;
};

class WorldTest : public EngineTest {
protected:
    // At 50 frames a second one fixed step falls on each frame, which is why the expected strings
    // pair "x" with "F".
    WorldTest() { m_fps = 50; }
    // Destroys the remaining probes while m_calls still exists; they would otherwise write to it
    // after it has gone.
    ~WorldTest() override { Restart(); }
    std::string Calls() { return std::exchange(m_calls, {}); }
    Probe& AddProbe(Object& object) { return object.Add<Probe>(m_calls); }

    std::string m_calls;
};

TEST_F(WorldTest, AComponentGetsItsCallsInOrder) {
    Object& parent = World::Create("parent");
    parent.SetActive(false);
    Probe& probe = AddProbe(parent.AddChild("child"));
    Step();
    // Beneath an inactive parent not even the creation call comes; it waits for the activation.
    EXPECT_EQ(Calls(), "");

    parent.SetActive(true);
    Step(2);
    EXPECT_EQ(Calls(), "C+SxFxF");

    probe.SetEnabled(false);
    Step();
    probe.SetEnabled(true);
    Step();
    // Enabling again brings no second "S": the start call comes once in a component's life.
    EXPECT_EQ(Calls(), "-+xF");

    Restart();
    EXPECT_EQ(Calls(), "Q-D");
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    const Ref<Object> object = World::Create("doomed");
    const Ref<Probe> probe = AddProbe(object->AddChild("child"));
    const Ref<Object> other = World::Create("other");
    // Asks for the same destruction three times, through the parent twice and through the
    // component itself; the single "-D" below shows that it happens once.
    probe->onFrame = [&] { object->Destroy(), object->Destroy(), probe->Destroy(); };
    probe->onDestroy = [&] { other->Destroy(); };
    Step();

    EXPECT_EQ(Calls(), "C+SxF-D");
    // other was doomed during the destruction itself and still goes within the same Step.
    EXPECT_FALSE(object || probe || other);
    EXPECT_EQ(World::ObjectCount(), 0);
    // A new object may take the old one's place in storage, and the old refs must not come to
    // point to it.
    World::Create("takes the freed slot");
    EXPECT_FALSE(object || other);
}

TEST_F(WorldTest, AStaleRefAbandonsOnlyTheCallThatUsedIt) {
    const Ref<Object> gone = World::Create("gone");
    gone->Destroy();
    Step();
    AddProbe(World::Create("careless")).onFrame = [&] { gone->SetName("x"), m_calls += "!"; };
    AddProbe(World::Create("next"));
    Step();

    // No "!" appears: the error ends that frame call at the bad access, while the second probe
    // still gets its "F". The string also shows that all starts come before all fixed steps, and
    // those before the frame calls.
    EXPECT_EQ(Calls(), "C+C+SSxxFF");
    EXPECT_TRUE(TakeError("empty Ref: wl::Object"));
}

TEST_F(WorldTest, DelaysRunOnScaledTimeAndEndWithTheirOwner) {
    const Ref<Object> object = World::Create("timed");
    Probe& probe = AddProbe(object->AddChild("child"));
    // A disabled component gets no frame calls but still gets its delayed ones, so the string
    // holds little besides "pong".
    probe.SetEnabled(false);
    Calls();
    Clock::SetTimeScale(2);
    object->Destroy(2);
    probe.CallAfter(1, "Pong");
    probe.CallAfter(3, "Pong");

    // At double speed 0.48 seconds count as 0.96, just short of the first delay of 1. After 0.5
    // more it is 1.96: the first message has come, and the object, due at 2, still lives. The
    // message due at 3 is lost with it.
    RunFor(0.48);
    EXPECT_EQ(Calls(), "");
    RunFor(0.5);
    EXPECT_EQ(Calls(), "pong");
    EXPECT_TRUE(object);
    RunFor(2);
    EXPECT_EQ(Calls(), "D");
}

TEST_F(WorldTest, MessagesAndCallbacksReachOnlyTheLiving) {
    Object& object = World::Create("receiver");
    Probe& probe = AddProbe(object);
    Signal<int> signal;
    // Ties the callback to the probe's life. The lambda itself uses only the test's string, so
    // without this owner it would still write "2" at the end.
    signal.Add(&probe, [&](int number) { m_calls += std::to_string(number); });
    Calls();

    object.Send("Ping", "hello");
    object.Send("Unknown");
    signal(1);
    EXPECT_EQ(Calls(), "hello1");

    object.SetActive(false);
    // An inactive object takes no messages, so no "pong" is written.
    object.Send("Pong");
    object.Destroy();
    Step();
    signal(2);
    EXPECT_EQ(Calls(), "-D");
}

TEST_F(WorldTest, CreationCallsWaitUntilTheTemplateIsWired) {
    Templates::Register("Things/Thing", [&](Object& root) {
        // Setting onCreate after the component was added is early enough here, as creation calls
        // are held back until the template has built its whole tree.
        AddProbe(root).onCreate = [&] { m_calls += root.FindChild("a/b") ? "wired" : "early"; };
        root.AddChild("a").AddChild("b");
    });
    const Ref<Object> thing = Instantiate("Things/Thing", {.position = {1, 2, 3}});
    EXPECT_EQ(Calls(), "Cwired+");
    // The root is named after the last part of the template's path.
    EXPECT_EQ(thing->FindInTree("b")->Path(), "Thing/a/b");
    EXPECT_EQ(thing->FindInTree("b")->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(Clone(*thing)->Get<Probe>());

    EXPECT_FALSE(Instantiate("Things/Other"));
    EXPECT_TRUE(TakeError("Things/Other"));
    EXPECT_EQ(MissingAssets::List(), std::vector<std::string>{"template Things/Other"});
}

TEST_F(WorldTest, ASceneLoadKeepsOnlyWhatAskedToBeKept) {
    Scenes::Register("Next", [&] { AddProbe(World::Create("new")); });
    AddProbe(World::Create("old")).onDestroy = [] { World::Create("debris"); };
    World::Create("kept").KeepAcrossScenes();

    Scenes::Load("Next");
    Scenes::Load("Nowhere");
    EXPECT_TRUE(TakeError("Nowhere"));
    // Load takes effect during the next Step, so the old scene is still there. The failed request
    // in between has not displaced the first.
    EXPECT_TRUE(World::Find("old"));
    Step();

    EXPECT_EQ(Scenes::Current(), "Next");
    EXPECT_FALSE(World::Find("old"));
    // Created while the old scene was being torn down, and it must not slip into the new one.
    EXPECT_FALSE(World::Find("debris"));
    EXPECT_TRUE(World::Find("kept"));
    EXPECT_EQ(&World::FindComponent<Probe>()->Obj(), World::Find("new"));
}

TEST_F(WorldTest, AnErrorLoggedOncePerSceneComesAgainOnlyInTheNextScene) {
    Scenes::Register("Next", [] {});
    for (int scene = 0; scene < 2; ++scene) {
        for (int i = 0; i < 3; ++i) Log::ErrorOncePerScene("The {} is missing", "bridge");
        // Same format with another argument: it counts as a different message and is not swallowed
        // by the first.
        Log::ErrorOncePerScene("The {} is missing", "ford");
        Scenes::Load("Next");
        Step();
    }
    EXPECT_EQ(CountLogged("The bridge is missing"), 2);
    EXPECT_EQ(CountLogged("The ford is missing"), 2);
    TakeErrors();
}

TEST_F(WorldTest, AChildThatADestructionCallMovesAwayLivesOn) {
    // The parent writes to a string of its own, so that m_calls holds the child's letters alone.
    std::string parentCalls;
    Object& parent = World::Create("arrow");
    Object& trail = parent.AddChild("trail");
    parent.Add<Probe>(parentCalls).onDestroy = [&] { trail.SetParent(nullptr); };
    AddProbe(trail);
    parent.Destroy();
    Step(2);
    // The child is disabled with its parent, then moved out by the parent's destruction call. It
    // is enabled again, goes on with the next frame, and gets neither "D" nor a second "S".
    EXPECT_EQ(Calls(), "C+SxF-+xF");
}

TEST_F(WorldTest, DestructionCallsKnowWhenTheEngineShutsDown) {
    bool quitting = false;
    AddProbe(World::Create("last")).onDestroy = [&] { quitting = Application::IsQuitting(); };
    Restart();
    EXPECT_TRUE(quitting);
}

TEST_F(WorldTest, OnlyAVirtualClockCountsTheDateInFrames) {
    constexpr UnixTime kLongAgo = 1000;
    Restart({.startDate = kLongAgo});
    RunFor(2.5);
    // 2.5 seconds of frames move the date by its whole seconds, 2.
    EXPECT_EQ(Clock::Now(), kLongAgo + 2);

    const UnixTime today = std::time(nullptr);
    Restart({.startDate = kLongAgo, .virtualClock = false});
    Step();
    // With a real clock the start date is ignored. The time may have moved on since it was read,
    // hence not an exact comparison.
    EXPECT_GE(Clock::Now(), today);
}

TEST_F(WorldTest, PosesFollowParentsAndSurviveReparenting) {
    Object& parent = World::Create("parent", {10, 0, 0});
    Object& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(10, 0, 1));
    parent.SetRotation(YawRotation(90));
    parent.SetLocalScale(Vec3(2));
    // The yaw of 90 turns the offset (0, 0, 1) to (1, 0, 0), the scale doubles it, and the
    // parent's x of 10 makes 12.
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-5);

    // Would close a circle, so it is refused and the child stays where it was.
    parent.SetParent(&child);
    EXPECT_TRUE(TakeError("below itself"));
    child.SetParent(nullptr);
    // Detaching keeps the pose in the world, so position and scale that came from the parent
    // become the child's own.
    EXPECT_LT(Distance(child.LocalPosition(), {12, 0, 0}), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    const Vec3 direction = glm::normalize(Vec3(1, -2, -3));
    EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5);
}

TEST_F(WorldTest, ASeedFixesTheRandomSequence) {
    const auto draw = [&](std::uint64_t seed) {
        Restart({.seed = seed});
        std::vector<int> numbers(50);
        for (int& number : numbers) number = Random::Range(-1, 2);
        return numbers;
    };
    const auto numbers = draw(7);
    EXPECT_EQ(numbers, draw(7));
    EXPECT_NE(numbers, draw(8));
    // The upper bound of 2 is left out, and 50 draws are plenty for each of the three values to
    // turn up.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
}

TEST_F(WorldTest, PreferencesSurviveARestartAndDamageIsSetAside) {
    Prefs::SetInt("Language", 23);
    Prefs::SetFloat("Volume", 0.5f);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Language"), 23);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.5f);
    // A value stored as another type counts as absent and gives the default.
    EXPECT_EQ(Prefs::GetString("Language", "other type"), "other type");

    // JSON cut off before its closing brace. The shutdown in Restart has to leave it as it is,
    // since the copy set aside must equal it.
    WriteFileAtomically(m_profile.Path() / "preferences.json", "{\"Language\": 2");
    Restart();
    EXPECT_EQ(Prefs::GetInt("Language", 10), 10);
    EXPECT_EQ(ReadFile(m_profile.Path() / "preferences.json.damaged"), "{\"Language\": 2");
}

TEST(Locale, NamesOneOfTheGameLanguagesOrEnglish) {
    // Chinese needs the region to tell its two scripts apart. kok begins like ko but is another
    // language, so the whole code has to match; what is not known falls back to English.
    const std::pair<const char*, Language> cases[] = {{"ko_KR.UTF-8", Language::Korean},
                                                      {"de", Language::German},
                                                      {"zh_TW.UTF-8", Language::ChineseTraditional},
                                                      {"zh_CN", Language::ChineseSimplified},
                                                      {"kok_IN", Language::English},
                                                      {"C.UTF-8", Language::English}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace wl
