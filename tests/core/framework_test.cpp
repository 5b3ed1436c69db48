/*
 * Checks the life of singleton managers, the event bus and the change of scenes. The test classes
 * append words to the shared g_trail as they are called, and Trail() hands the text over and
 * empties it. So each expectation covers exactly what happened since the one before, in order.
 */
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/ui/ui_manager.h"
#include "net/client/client_manager.h"
#include "support/engine_test.h"

namespace wl {
namespace {

std::string g_trail;

class Counter : public BaseSingleton<Counter> {
public:
    void Init() override { g_trail += "init "; }
    void Clear() override { g_trail += "clear "; }
};

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        // The trail is a global that outlives a test, so leftovers have to go first.
        g_trail.clear();
        Scenes::Register("Empty", [] {});
    }
    static std::string Trail() { return std::exchange(g_trail, {}); }
    static void LoadEmptyScene() { Engine::Current().LoadSceneNow("Empty"); }
};

TEST_F(FrameworkTest, AManagerIsMadeOnceOutlivesScenesAndIsNotClearedAtQuit) {
    Counter* first = nullptr;
    Wire([&] { first = &Counter::Instance(); });
    EXPECT_EQ(first->Obj().Name(), "Singleton_Counter");
    LoadEmptyScene();
    EXPECT_EQ(&Counter::Instance(), first);
    Restart();
    // A lone "init " means that neither the scene change nor the restart called Clear, and that
    // Instance() made no second manager.
    EXPECT_EQ(Trail(), "init ");
}

TEST_F(FrameworkTest, AManagerPlacedInASceneLeavesWithIt) {
    const Counter& placed = World::Create("placed").Add<Counter>();
    Object& second = World::Create("second");
    // A duplicate gets no Init, but it does get Clear when it is destroyed, while the first one
    // stays the instance.
    second.Add<Counter>();
    EXPECT_EQ(Trail(), "init ");

    second.Destroy();
    Step();
    EXPECT_EQ(&Counter::Instance(), &placed);
    EXPECT_EQ(Trail(), "clear ");

    LoadEmptyScene();
    // The scene took the placed manager with it, hence "clear "; this call then makes a new one
    // under its automatic name, hence "init ".
    EXPECT_EQ(Counter::Instance().Obj().Name(), "Singleton_Counter");
    EXPECT_EQ(Trail(), "clear init ");
}

struct Listener : Referable {
    explicit Listener(std::string name) : name(std::move(name)) {
        CEventManager::Instance().AddListener(this, &Listener::OnTuto);
    }
    void OnTuto(const CEventTuto& cEvent) {
        g_trail += name + std::to_string(cEvent.depth);
        // The action is moved out before it runs, so it happens once. Otherwise the case that
        // sends event 9 from inside the action would call itself without end.
        if (action) std::exchange(action, {})();
    }

    std::string name;
    std::function<void()> action;
};

TEST_F(FrameworkTest, EventsReachEachListenerOfTheExactClassOnceInOrder) {
    struct Derived : CEventTuto {};
    CEventManager& bus = CEventManager::Instance();
    Listener a("a"), b("b");
    // The constructor has already registered this pair, and adding it again has no effect: the
    // trail shows "a1" once, and one DelListener removes it.
    bus.AddListener(&a, &Listener::OnTuto);
    bus.ExcuteEvent(CEventTuto(1));
    // Nobody listens for Derived itself, so listeners of its base class hear nothing.
    bus.ExcuteEvent(Derived());
    bus.DelListener(&a, &Listener::OnTuto);
    bus.ExcuteEvent(CEventTuto(2));
    EXPECT_EQ(Trail(), "a1b1b2");
}

TEST_F(FrameworkTest, ChangesDuringADispatchHoldFromTheNextRecord) {
    CEventManager& bus = CEventManager::Instance();
    std::optional<Listener> a, b, c;
    // The action runs while a handles event 1, and event 2 shows what lasted. An added c hears
    // only 2; a removed b, or a cleared bus, still delivers 1 to b; a destroyed b is skipped at
    // once. A nested event 9 reaches both listeners before b gets 1.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { c.emplace("c"); }, "a1b1a2b2c2"},
        {[&] { bus.DelListeners(&*b); }, "a1b1a2"},
        {[&] { bus.Clear(); }, "a1b1"},
        {[&] { b.reset(); }, "a1a2"},
        {[&] { bus.ExcuteEvent(CEventTuto(9)); }, "a1a9b9b1a2b2"},
    };
    for (const auto& [action, trail] : cases) {
        // c would otherwise live on from the first case. Emplacing a before b fixes the order in
        // which they hear.
        c.reset();
        a.emplace("a").action = action;
        b.emplace("b");
        bus.ExcuteEvent(CEventTuto(1));
        bus.ExcuteEvent(CEventTuto(2));
        EXPECT_EQ(Trail(), trail);
    }
}

TEST_F(FrameworkTest, ADispatchOutlivesTheBusAndTheNextBusStartsEmpty) {
    Listener a("a"), b("b");
    // The bus is destroyed in the middle of its own dispatch, and b must still hear event 1. The
    // next Instance() call makes a bus without listeners, so event 2 goes unheard.
    a.action = [] { CEventManager::Instance().Obj().Destroy(); };
    CEventManager::Instance().ExcuteEvent(CEventTuto(1));
    Step();
    CEventManager::Instance().ExcuteEvent(CEventTuto(2));
    EXPECT_EQ(Trail(), "a1b1");
}

class TracedScene : public SceneBase {
    void Initialize() override {
        // The expected trail "initialize events " shows that InitEvent is called after this
        // override, not from within the base call.
        SceneBase::Initialize();
        g_trail += "initialize ";
    }
    void InitEvent() override { g_trail += "events "; }
};

TEST_F(FrameworkTest, ASceneChangeDropsListenersAndARefusedOneDoesNot) {
    Scenes::Register("Lobby", [] {
        World::Create("Scene").Add<TracedScene>();
        World::Create("UIRoot");
    });
    Engine::Current().LoadSceneNow("Lobby");
    const Ref<SceneBase> first = ClientManager::Instance().m_CurScene;
    const Listener listener("heard");
    EXPECT_EQ(Trail(), "initialize events ");

    // Both changes are refused, one because End has no scene name and one because no such scene is
    // registered. The listener must survive them, which "heard1" shows.
    first->SetNextScene(ESceneType::End);
    first->SetNextScene(ESceneType::Game);
    EXPECT_TRUE(TakeError("Scene Name is Empty.."));
    EXPECT_TRUE(TakeError("no scene named"));
    CEventManager::Instance().ExcuteEvent(CEventTuto(1));

    // Listeners go as soon as the change is accepted: event 2 is sent before the Step that loads
    // the scene, and already nobody hears it.
    first->SetNextScene(ESceneType::Lobby);
    CEventManager::Instance().ExcuteEvent(CEventTuto(2));
    Step();
    EXPECT_EQ(Trail(), "heard1initialize events ");
    EXPECT_FALSE(first);
    EXPECT_TRUE(ClientManager::Instance().m_CurScene);
}

}  // namespace
}  // namespace wl
