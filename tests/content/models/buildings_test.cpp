/*
 * Drives a fortress through its damaged and destroyed states at different speeds, logging its
 * animation events and measuring its height before and after.
 */
#include "content/models/buildings/buildings.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace wl {
namespace {

class EventLog : public Component {
public:
    std::vector<std::string> events;

private:
    void OnCreate() override {
        DeclareMessage("OnAnimEvent", [this](std::string_view event) { events.emplace_back(event); });
    }
};

float HeightOf(Object& building) {
    std::vector<Vec3> points;
    building.GetInTree<MeshRenderer>()->WorldPoints(points);
    float height = 0;
    // The height is measured up from y 0, so points below the ground do not count.
    for (const Vec3& point : points) height = std::max(height, point.y);
    return height;
}

using FortressTest = EngineTest;

TEST_F(FortressTest, RaisesEachEventOnceAndEndsAsARuinHoweverFastItIsBeaten) {
    struct Case {
        float secondsDamaged;
        std::vector<std::string> events;
    };
    // The seconds are the time spent damaged. With 0, State goes from 1 to 2 without a step
    // between, so event_step1 must not be raised at all.
    for (const Case& siege : {Case{3, {"event_step1", "event_die"}}, Case{0.2f, {"event_step1", "event_die"}},
                              Case{0, {"event_die"}}}) {
        SCOPED_TRACE(siege.secondsDamaged);
        Object& fortress = World::Create("Fortress");
        AddFortress(fortress, ETeam::Red);
        const EventLog& log = fortress.Add<EventLog>();
        RunFor(2);
        const float standing = HeightOf(fortress);

        fortress.Get<Animator>()->SetInt("State", 1);
        if (siege.secondsDamaged > 0) RunFor(siege.secondsDamaged);
        fortress.Get<Animator>()->SetInt("State", 2);
        RunFor(4);

        EXPECT_EQ(log.events, siege.events);
        // A ruin must end below half the height it had when standing.
        EXPECT_LT(HeightOf(fortress), standing / 2);
    }
}

}  // namespace
}  // namespace wl
