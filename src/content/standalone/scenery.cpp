/*
 * Builds two pieces of animated scenery, a temple and a sword, each as a controller component
 * whose effect, anchor and delay fields are filled in by a sequence of Programme::Next calls.
 * Programme has no timer; it only writes out a timetable for the controller. The order of the
 * calls is the order of the show, because each delay comes from the number of anchors already
 * under the root.
 */
#include "battle_scene/standalone/scenery_effects.h"
#include "content/standalone/standalone.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

constexpr const char* kPillar = "Effects/ef_qel_spwan1_bl";
constexpr const char* kSpark = "Effects/ef_qel_hit2";
constexpr const char* kBlessing = "Effects/ef_lvup_001";

/// Wires effects one after another, each a beat later than the one before.
class Programme {
public:
    Programme(Object& root, float beat) : m_root(root), m_beat(beat) {}

    // The first three parameters are references to the controller's own fields, so a call fills
    // one slot of the show in place.
    void Next(const Template*& effect, Ref<Object>& anchor, float& delay, const char* path, const Vec3& at) {
        effect = Templates::Find(path);
        anchor = m_root.AddChild("Anchor", at);
        // Counted after the new anchor is added, so the first delay is one whole beat, not zero.
        // On a root that starts without children, the temple's eleven calls give 0.3, 0.6 and so
        // on up to 3.3. Any other child added to the root before or between the calls pushes the
        // later delays back.
        delay = m_beat * m_root.ChildCount();
    }

private:
    Object& m_root;
    float m_beat;
};

// Lights go up along both sides of an aisle, and last on the altar at its end.
void BuildTemple(Object& root) {
    auto& temple = root.Add<BG_TempleCtrl>();
    Programme show(root, 0.3f);
    show.Next(temple.ef001, temple.ef001Pos, temple.ef001Time, kPillar, {-2, 0, -4});
    show.Next(temple.ef001_1, temple.ef001_1Pos, temple.ef001_1Time, kPillar, {2, 0, -4});
    show.Next(temple.ef002, temple.ef002Pos, temple.ef002Time, kPillar, {-2, 0, -2});
    // The spark between the two pillars takes a beat of its own: as the fourth call it gets 1.2,
    // and the right-hand pillar follows at 1.5.
    show.Next(temple.ef002_1, temple.ef002_1Pos, temple.ef002_1Time, kSpark, {0, 1, -2});
    show.Next(temple.ef002_2, temple.ef002_2Pos, temple.ef002_2Time, kPillar, {2, 0, -2});
    show.Next(temple.ef003, temple.ef003Pos, temple.ef003Time, kPillar, {-2, 0, 0});
    show.Next(temple.ef003_1, temple.ef003_1Pos, temple.ef003_1Time, kPillar, {2, 0, 0});
    show.Next(temple.ef004, temple.ef004Pos, temple.ef004Time, kPillar, {-2, 0, 2});
    show.Next(temple.ef004_1, temple.ef004_1Pos, temple.ef004_1Time, kPillar, {2, 0, 2});
    show.Next(temple.ef005, temple.ef005Pos, temple.ef005Time, kSpark, {0, 1, 4});
    show.Next(temple.ef006, temple.ef006Pos, temple.ef006Time, kBlessing, {0, 0, 4});
}

// Sparks run down an upright blade and into the ground.
void BuildSword(Object& root) {
    auto& sword = root.Add<InSwordCtrl>();
    Programme show(root, 0.15f);
    show.Next(sword.ef001, sword.ef001Pos, sword.ef001Time, kSpark, {0, 4, 0});
    show.Next(sword.ef002, sword.ef002Pos, sword.ef002Time, kSpark, {0, 3, 0});
    show.Next(sword.ef003, sword.ef003Pos, sword.ef003Time, kSpark, {0, 2, 0});
    show.Next(sword.ef004, sword.ef004Pos, sword.ef004Time, kSpark, {0, 1, 0});
    show.Next(sword.ef005, sword.ef005Pos, sword.ef005Time, kPillar, {});
    show.Next(sword.ef006, sword.ef006Pos, sword.ef006Time, kBlessing, {});
}

}  // namespace

void Standalone::RegisterScenery() {
    Templates::Register("Scenery/BG_Temple", BuildTemple);
    Templates::Register("Scenery/InSword", BuildSword);
}

}  // namespace wl
