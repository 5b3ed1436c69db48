
/*
 * Assembles a fortress from team-coloured shapes and drives its ruin. BuildFortress names the
 * parts of the rig, and the motions find them by those names. The animator's "State" leads from
 * whole to damaged to fallen; the clips raise events on the way, and Smoulder answers them with
 * fire and smoke. A Motion's times are shares of its clip, from 0 to 1, until Loop or Once gives
 * it a length in seconds. Growth is added to a part's full size, so 0 leaves it as built.
 */
#include "content/effects/kit/elements.h"
#include "content/models/buildings/buildings.h"
#include "content/models/kit/motion.h"
#include "content/models/kit/palette.h"
#include "content/models/kit/rig.h"
#include "content/models/scenery/nature.h"
#include "engine/anim/animator.h"
#include "engine/world/shared.h"

namespace wl {
namespace {

using Scenery::kMasonry;
using Scenery::kRock;

constexpr float kWallHalf = 0.88f;
constexpr float kWallHeight = 0.95f;
constexpr float kTurretHeight = 1.3f;
constexpr float kKeepHeight = 2.05f;
constexpr float kRoofTip = 3.05f;
constexpr Color kOpening = Hex(0x3a2f3a);
/// As a growth, it leaves nothing of a part.
constexpr Vec3 kGone{-1};

// The middle ring makes the roof flare: at 36% of the height a straight cone would still have 64%
// of its radius, but this has 55%. With eaves at 1.3 and a tip at 1.95, that ring lies at 1.534.
Shape Roof(float radius, float eaves, float tip, const TeamColors& team) {
    const float height = tip - eaves;
    const Shape tiles =
        Lathe({{radius, eaves}, {radius * 0.55f, eaves + height * 0.36f}, {0, tip}}, team.main);
    return tiles.Graded(Lerp(team.dark, team.main, 0.6f), Lerp(team.main, team.light, 0.5f)).Mottled(0.05f) +
           Lathe({{radius, eaves - 0.07f}, {radius, eaves}}, team.dark) +
           Ball(kUp * tip, Vec3(radius * 0.15f), Palette::kGold, 5);
}

// Merlons and brick are drawn on the front wall and copied to all four. The gate is added once, so
// it stays in front, and the banner on one side is mirrored to the other.
Shape Walls(const TeamColors& team) {
    const float width = kWallHalf * 2;
    const Shape merlons = Box({-0.3f, kWallHeight + 0.08f, kWallHalf - 0.08f}, {0.19f, 0.2f, 0.18f}, kMasonry)
                              .Repeated(3, kRight * 0.3f);
    const Shape brick = Box({0.36f, 0.42f, kWallHalf}, {0.24f, 0.12f, 0.05f}, Shaded(kMasonry, 0.85f));
    const Shape gate = Ball({0, 0.25f, kWallHalf}, {0.44f, 0.62f, 0.12f}, kRock) +
                       Ball({0, 0.22f, kWallHalf + 0.07f}, {0.33f, 0.5f, 0.1f}, Palette::kLeather);
    const float x = kWallHalf + 0.04f;
    const Shape banner =
        Blade({{x, 0.92f, -0.24f}, {x, 0.92f, 0.24f}, {x, 0.42f, 0.24f}, {x, 0.24f, 0}, {x, 0.42f, -0.24f}},
              0.04f, team.main) +
        Ball({x, 0.66f, 0}, {0.05f, 0.12f, 0.11f}, Palette::kGold, 4);
    return Box(kUp * kWallHeight / 2.f, {width, kWallHeight, width}, kMasonry) +
           Box(kUp * kWallHeight, {width - 0.34f, 0.02f, width - 0.34f}, Palette::kWood) +
           Box(kUp * 0.1f, {width + 0.2f, 0.2f, width + 0.2f}, kRock, 0.05f) + (merlons + brick).Around(4) +
           gate + banner.Paired();
}

// Stands on the origin until BuildFortress moves it to a corner. The dark disc closes the top,
// which comes into view when the roof shrinks away.
Shape Turret() {
    const Shape shaft = Lathe(
        {{0.33f, 0.24f}, {0.3f, 1}, {0.37f, 1.1f}, {0.37f, kTurretHeight}, {0.2f, kTurretHeight - 0.1f}},
        kMasonry);
    return (Lathe({{0.41f, 0}, {0.39f, 0.22f}, {0.33f, 0.26f}}, kRock) + shaft).Mottled() +
           Box({0, 0.74f, 0.29f}, {0.09f, 0.24f, 0.04f}, kOpening).Around(4) +
           Lathe({{0.3f, kTurretHeight - 0.06f}, {0, kTurretHeight - 0.06f}}, kOpening);
}

Shape Keep() {
    const Shape shaft =
        Lathe({{0.56f, kWallHeight}, {0.52f, 1.7f}, {0.64f, 1.85f}, {0.64f, kKeepHeight}, {0, kKeepHeight}},
              kMasonry);
    return shaft.Mottled() + Box({0, 1.42f, 0.5f}, {0.17f, 0.32f, 0.05f}, Hex(0xffd76a)).Glowing().Around(4);
}

Shape Flag(const TeamColors& team) {
    const float top = kRoofTip + 0.6f;
    return Rod(kUp * kRoofTip, kUp * top, 0.03f, 0.03f, Palette::kGold, 4) +
           Blade({{0, top, 0}, {0, top - 0.2f, -0.75f}, {0, top - 0.42f, 0}}, 0.08f, team.main).Glowing(0.7f);
}

/// A dark zigzag down a wall that stands `distance` ahead.
Shape Crack(float x, float top, float distance) {
    // Both edges get five points, and their distance from the middle line shrinks from 0.08 to 0,
    // so the crack ends in a point. At i = 2 the half width is 0.04, and the crack is 0.36 below
    // its top.
    std::vector<Vec3> left;
    std::vector<Vec3> right;
    for (int i = 0; i <= 4; ++i) {
        const float share = static_cast<float>(i) / 4;
        const Vec3 middle{x + (i % 2 == 0 ? 0.07f : -0.07f), top - 0.72f * share, distance};
        left.push_back(middle - kRight * 0.08f * (1 - share));
        right.push_back(middle + kRight * 0.08f * (1 - share));
    }
    return Sheet({left, right}, kOpening).TwoSided();
}

/// Broken stones on a spiral between two radii.
Shape Rubble(int count, float inner, float outer, float size, const TeamColors& team) {
    Shape heap;
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        // 137.5 degrees is the golden angle, which keeps successive stones from lining up in
        // spokes. The share stays below 1: with 12 stones from 1.35 to 1.6, the last lies at about
        // 1.58.
        const Vec3 spot = YawRotation(137.5f * static_cast<float>(i)) * kForward * Lerp(inner, outer, share);
        const Color color = i % 5 == 0 ? team.main : Shaded(kMasonry, 0.8f + 0.15f * Scatter(spot));
        const Shape stone = Box({}, Vec3(1.3f, 0.8f, 1) * size * (1.2f - 0.5f * share), color);
        // Turned before it is moved, so it tilts about its own middle. The lift is greatest at the
        // inner end: the ruin's first stone lies 1.4 * 0.42 = 0.588 up, and the heap slopes down
        // to the rim.
        heap += stone.Turned({30 * Scatter(spot, 1), 180 * Scatter(spot, 2), 0})
                    .Moved(spot + kUp * (outer - Lerp(inner, outer, share)) * 0.42f);
    }
    return heap;
}

void BuildFortress(Rig& rig, const TeamColors& team) {
    // Shudder shakes Body and whatever hangs on it, while Chips and Ruin hang on the base and lie
    // still.
    const Part body = rig.Base().Child("Body", {});
    body.Child("Walls", {}, Walls(team));
    for (const auto& [name, z] : {std::pair{"Front", kWallHalf}, {"Rear", -kWallHalf}}) {
        const Vec3 foot{kWallHalf, 0, z};
        body.Pair(std::string(name) + "Turret", foot, Turret().Moved(foot))
            .Pair(std::string(name) + "Roof", foot + kUp * kTurretHeight,
                  Roof(0.46f, kTurretHeight, 1.95f, team).Moved(foot));
    }
    // Flag rides on Roof and Roof on Keep, so turning or sinking the keep takes all three.
    body.Child("Keep", kUp * kWallHeight, Keep())
        .Child("Roof", kUp * kKeepHeight, Roof(0.8f, kKeepHeight, kRoofTip, team))
        .Child("Flag", kUp * kRoofTip, Flag(team));

    // The bricks stand out 0.025 from the wall, so at 0.04 the cracks clear them.
    const Shape cracks =
        Crack(0.4f, kWallHeight, kWallHalf + 0.04f) + Crack(-0.38f, 0.85f, kWallHalf + 0.04f);
    body.Child("Cracks", {}, cracks.Around(4) + Crack(0, 1.8f, 0.57f).Around(4).Turned({0, 45, 0}));
    rig.Base().Child("Chips", {}, Rubble(12, 1.35f, 1.6f, 0.22f, team));
    rig.Base().Child("Ruin", {},
                     Rubble(26, 0, 1.4f, 0.46f, team) + Dome({}, {1.15f, 0.5f, 1.15f}, Shaded(kRock, 0.6f)));
}

/// Goes from one value to another between two moments of a motion.
Track<Vec3> Change(float from, float to, const Vec3& before, const Vec3& after) {
    // The first value holds before `from` and the last after `to`; the dates outside 0 to 1 in
    // FortressAnimator rely on that.
    return {{from, before}, {to, after}};
}

/// The harm of a hard siege, done between two moments.
Motion Battered(float from, float to) {
    // Cracking and Damaged share this motion, so the harm at the end of the one matches the harm
    // throughout the other. "Roof" without a star means the keep's roof alone.
    return Motion()
        .Grow("Cracks", Change(from, from + 0.01f, kGone, {}))
        .Grow("Chips", Change(from, to, kGone, {}))
        .Grow("FrontRoof*", Change(from, to, {}, kGone))
        .Turn("FrontTurret*", Change(from, to, {}, {11, 0, -6}))
        .Turn("RearRoof*", Change(from, to, {}, {-22, 0, 0}))
        .Turn("Roof", Change(from, to, {}, {-17, 0, 0}));
}

Motion Shudder() {
    std::vector<Track<Vec3>::Key> keys;
    for (int i = 0; i <= 12; ++i) {
        const float time = static_cast<float>(i) / 12;
        // The sign flips at each key while the size fades from 0.1 to 0, so Body is back in place
        // at the last one.
        keys.push_back({time, kForward * (i % 2 == 0 ? 0.1f : -0.1f) * (1 - time)});
    }
    return Motion().Move("Body", Track<Vec3>::Linear(keys));
}

// The ruin grows while the walls sink to 28% of their height, so the heap covers the gap. The
// cracks hang on Body and would not follow the walls or the keep down, so they are shrunk away
// early.
Motion Collapse() {
    return Motion()
        .Grow("Ruin", Change(0.4f, 0.7f, kGone, {}))
        .Grow("Cracks", Change(0.3f, 0.4f, {}, kGone))
        .Move("Keep", Change(0.3f, 0.8f, {}, {0, -1.75f, 0.5f}))
        .Turn("Keep", Change(0.1f, 0.8f, {}, {-24, 0, 0}))
        .Grow("Walls", Change(0.35f, 0.65f, {}, {0, -0.72f, 0}))
        .Turn("FrontTurret*", Change(0.15f, 0.6f, {}, {22, 0, -14}))
        .Move("FrontTurret*", Change(0.3f, 0.7f, {}, kUp * -0.65f))
        .Turn("RearTurret*", Change(0.3f, 0.75f, {}, {-62, 0, -12}))
        .Move("RearTurret*", Change(0.3f, 0.75f, {}, kUp * -0.1f));
}

std::shared_ptr<const AnimatorDef> FortressAnimator() {
    const Motion flying = Motion().Swing("Flag", {0, 22, 0});
    // Keeps the ruin out of sight. Fallen does without it because Collapse grows the ruin itself.
    const Motion noRuin = Motion().Grow("Ruin", {{0, kGone}});
    // Harm dated after a motion's end never shows, and harm dated before its start is there throughout.
    const Motion whole = Battered(2, 3);
    const Motion damaged = Battered(-2, -1);
    // The transition to Fallen names no starting state, so a "State" of 2 also works on a whole
    // fortress; Fallen therefore brings the damaged pose along. A "State" of 1 acts from Whole
    // alone, so the cracking does not replay from Damaged.
    return std::make_shared<AnimatorDef>(AnimatorDef{
        .states = {{.name = "Whole", .clip = (flying + whole + noRuin).Loop(1.6f)},
                   {.name = "Cracking",
                    .clip =
                        (Shudder() + Battered(0.1f, 0.4f) + noRuin).Event(0.05f, "event_step1").Once(0.7f)},
                   {.name = "Damaged", .clip = (flying + damaged + noRuin).Loop(1.6f)},
                   {.name = "Fallen",
                    .clip = (Shudder() + damaged + Collapse()).Event(0.02f, "event_die").Once(1.6f)}},
        .transitions = {{.to = "Fallen", .when = {AnimCondition::Is("State", 2)}},
                        {.from = "Whole", .to = "Cracking", .when = {AnimCondition::Is("State", 1)}},
                        {.from = "Cracking", .to = "Damaged", .atClipEnd = true}},
    });
}

/// Sets the fortress smouldering at the first harm that its animator reports.
class Smoulder : public Component {
    void OnCreate() override {
        DeclareMessage("OnAnimEvent", [this](std::string_view event) {
            // Lights the fires just once, whatever the event. A fortress that falls without
            // cracking first gets them from "event_die", so m_fires is set before the delayed call
            // uses it.
            if (!m_fires) Kindle();
            if (event == "event_die") CallAfter(0.7f, [this] { m_fires->SetLocalPosition(kUp * 0.5f); });
        });
    }

    void Kindle() {
        // The fires hang on the object rather than on an animated part, so they do not follow the
        // sinking turrets, and the handler above lowers them from 1.3 to 0.5.
        m_fires = Obj().AddChild("Fires", kUp * kTurretHeight);
        for (const float x : {-kWallHalf, kWallHalf}) {
            const Vec3 turret{x, 0.1f, kWallHalf + 0.2f};
            Fx::Emit(*m_fires, {Fx::Smoke(0.6f).Stream(4).At(turret).Raised(0.5f),
                                Fx::Flames(0.45f).Stream(12).InDisc(0.2f).At(turret)});
        }
    }

    Ref<Object> m_fires;
};

}  // namespace

void AddFortress(Object& root, ETeam team) {
    // The team's colours go into the shapes, so the two rigs need separate keys; the animator
    // deals in part names and serves both.
    const char* name = team == ETeam::Red ? "Buildings/RedFortress" : "Buildings/BlueFortress";
    SharedRig(name, [&](Rig& rig) { BuildFortress(rig, ColorsOf(team)); }).AddTo(root.AddChild("Model"));
    root.Add<Animator>(Shared<std::shared_ptr<const AnimatorDef>>("Buildings/Fortress", FortressAnimator));
    root.Add<Smoulder>();
}

}  // namespace wl
