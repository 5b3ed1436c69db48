/*
 * Builds motions by chaining strands on named parts, with all times given as shares of the clip.
 * Gaits are made of sines whose phases set the order in which parts move, and attacks put every
 * part on the keys of Strike, so that the poses peak together with the event at kImpact. Falls and
 * recoveries share the poses in Grounded and Fallen, which a curve fades in or out. Strands on the
 * same part add up, so a function can lay a hop or a spin over such a pose.
 */
#include "content/models/kit/motions.h"

namespace wl::Motions {
namespace {

// The wind-up takes 0.34 of the clip and the blow only the 0.16 from there to kImpact.
constexpr float kWoundUp = 0.34f;
// A share for Grow, which is added to 1: the eyes keep 0.15 of their height.
constexpr Vec3 kEyesShut{0, -0.85f, 0};

/// Suddenly there, and slowly back.
Track<Vec3> Jolt(const Vec3& peak) { return {{0, {}}, {0.2f, peak}, {1, {}}}; }

/// What trails behind any gait.
Motion Trailing() {
    // Negative phases lag behind the gait, and the tip lags twice as far as the tail, so the swing
    // seems to travel outwards.
    return Motion()
        .Swing("Tail", {0, 16, 0}, -0.15f)
        .Swing("TailTip", {0, 20, 0}, -0.3f)
        .Swing("Ear*", {8, 0, 0}, -0.2f, 2)
        .Hold("Cape", {14, 0, 0})
        .Swing("Cape", {7, 0, 0}, -0.2f, 2);
}

/// As much of the pose as `share` says at each moment, from 0 to 1.
Track<Vec3> Toward(const Curve& share, const Vec3& pose) {
    // Values beyond 0 to 1 pass straight through: the -0.25 in Soar gives a quarter of the pose in
    // reverse.
    std::vector<Track<Vec3>::Key> keys;
    for (const Curve::Key& key : share.Keys()) keys.push_back({key.time, pose * key.value});
    return {keys, Blend::Smooth};
}

/// A flier lying flat on its belly, for as far as `down` says.
Motion Grounded(const Curve& down, float halfHeight, float drop) {
    // The base starts `drop` above the ground and ends `halfHeight` above it. With 0.3 and 1 it
    // moves by -0.7.
    return Motion()
        .Move("Base", Toward(down, {0, halfHeight - drop, 0}))
        .Turn("Body", Toward(down, {14, 0, 10}))
        .Turn("Head", Toward(down, {22, 30, 20}))
        .Turn("Jaw", Toward(down, {26, 0, 0}))
        .Turn("Wing*", Toward(down, {0, 14, -20}))
        .Grow("Eyes", Toward(down, kEyesShut));
}

/// Lying on its side, for as far as `down` says.
Motion Fallen(const Curve& down, float halfWidth) {
    const auto toward = [&](const Vec3& pose) { return Toward(down, pose); };
    // The roll leaves the right side on top, and the lift by `halfWidth` keeps the lower side from
    // sinking into the ground. Only the right leg, now the upper one, is turned.
    return Motion()
        .Turn("Base", toward({0, 0, 88}))
        .Move("Base", toward({halfWidth * 1.3f, halfWidth, 0}))
        .Turn("Head", toward({-16, 0, 10}))
        .Turn("Jaw", toward({26, 0, 0}))
        .Turn("Arm*", toward({-45, 0, -12}))
        .Turn("LegR", toward({-30, 0, -10}))
        .Grow("Eyes", toward(kEyesShut));
}

}  // namespace

// The pose holds nine tenths of the blow until 0.64 before it fades. A pitch from -24 to 10 is
// thus at -24 at 0.34, 10 at 0.5, 9 at 0.64 and 0 at the end.
Track<Vec3> Strike(const Vec3& windUp, const Vec3& blow) {
    return {{0, {}}, {kWoundUp, windUp}, {kImpact, blow}, {0.64f, blow * 0.9f}, {1, {}}};
}

// Breath and nod run twice for each look around. The blink takes just 0.07 of the clip, so it
// needs a long one: at one second only three samples, 0.7, 0.725 and 0.75, fall within it.
Motion Idle() {
    return Motion()
        .Swell("Body", {0.02f, 0.025f, 0.02f}, 0, 2)
        .Swing("Head", {0, 11, 0})
        .Swing("Head", {2.5f, 0, 0}, -0.15f, 2)
        .Swing("Arm*", {0, 0, 3}, -0.1f, 2)
        .Swing("Tail", {0, 12, 0}, 0.2f)
        .Swing("TailTip", {0, 16, 0})
        .Swing("Cape", {2, 0, 0}, 0.3f, 2)
        .Turn("EarR", {{0.2f, {}}, {0.24f, {0, 0, -22}}, {0.3f, {}}})
        .Grow("Eyes", {{0.7f, {}}, {0.73f, kEyesShut}, {0.77f, {}}});
}

// The arms' phase of 0.5 sets each arm against the leg on its own side. The body bobs twice in a
// cycle, once for each step.
Motion Walk() {
    return Trailing() + Motion()
                            .Stride("Leg", {36, 0, 0})
                            .Stride("Arm", {28, 0, 0}, 0.5f)
                            .Hold("Body", {6, 0, 0})
                            .Swing("Body", {0, 8, 0}, 0.5f)
                            .Swing("Base", {0, 0, 4}, 0.25f)
                            .Sway("Body", {0, 0.022f, 0}, 0.25f, 2)
                            .Swing("Head", {0, 6, 0});
}

// With the forelegs half a cycle from the hind legs, the right foreleg swings together with the
// left hind leg.
Motion Trot() {
    return Trailing() + Motion()
                            .Stride("Leg", {32, 0, 0})
                            .Stride("Arm", {32, 0, 0}, 0.5f)
                            .Sway("Body", {0, 0.02f, 0}, 0.25f, 2)
                            .Swing("Body", {0, 0, 3}, 0.25f)
                            .Swing("Head", {4, 0, 0}, 0, 2);
}

// A starred Swing moves both legs of a pair together, unlike Stride. The base is off the ground
// from 0 to 0.65 and stays down for the rest of the cycle.
Motion Gallop() {
    return Motion()
        .Swing("Leg*", {45, 0, 0})
        .Swing("Arm*", {45, 0, 0}, 0.45f)
        .Swing("Base", {7, 0, 0}, 0.65f)
        .Move("Base", {{0, {}}, {0.3f, {0, 0.12f, 0}}, {0.65f, {}}})
        .Swing("Head", {6, 0, 0}, 0.15f)
        .Swing("Tail", {18, 0, 0}, -0.2f)
        .Swing("Cape", {9, 0, 0}, -0.2f)
        .Hold("Ear*", {-25, 0, 0});
}

Motion Scuttle() {
    Motion motion = Trailing() * 0.6f;
    float phase = 0;
    // Phases 0, 0.5 and 1 put the middle pair against the other two, so the right front, left
    // middle and right rear legs step together.
    for (const char* pair : {"Arm", "MidLeg", "Leg"}) {
        // The roll runs a quarter of a cycle behind the yaw, so a right leg is highest while its
        // yaw falls through 0 and lowest while it rises: it lifts on one sweep and bears on the
        // other.
        motion.Stride(pair, {0, 22, 0}, phase).Stride(pair, {0, 0, 10}, phase - 0.25f);
        phase += 0.5f;
    }
    return motion.Swing("Body", {0, 3, 2});
}

// The base is squashed alike at 0 and 1, so the loop closes on the ground. Width makes up for
// height: 1.1 * 0.86 * 1.1 is about 1.04, which nearly keeps the volume.
Motion Hop() {
    return Motion()
        .Move("Base", {{0.15f, {}}, {0.5f, {0, 0.24f, 0}}, {0.85f, {}}})
        .Grow("Base", {{0, {0.1f, -0.14f, 0.1f}},
                       {0.3f, {-0.06f, 0.12f, -0.06f}},
                       {0.8f, {}},
                       {1, {0.1f, -0.14f, 0.1f}}})
        .Turn("Leg*", {{0.1f, {}}, {0.35f, {50, 0, 0}}, {0.85f, {}}})
        .Turn("Arm*", {{0.1f, {}}, {0.6f, {-35, 0, 0}}, {0.95f, {}}})
        .Swing("Tail", {18, 0, 0}, 0.4f)
        .Swing("Ear*", {16, 0, 0}, 0.4f);
}

// The phases fall from head to tip, 0.45, 0, -0.25 and -0.45, so the bend runs backwards along the
// body.
Motion Slither() {
    return Motion()
        .Swing("Body", {0, 9, 0})
        .Swing("Head", {0, 12, 0}, 0.45f)
        .Swing("Tail", {0, 18, 0}, -0.25f)
        .Swing("TailTip", {0, 24, 0}, -0.45f);
}

// The held roll shifts the beat to between -26 and 46 degrees. Half a cycle apart from the wings,
// the body sinks as they rise.
Motion Flap() {
    return Motion()
        .Hold("Wing*", {0, 0, 10})
        .Swing("Wing*", {0, 0, 36})
        .Swing("Wing*", {8, 0, 0}, 0.25f)
        .Sway("Base", {0, 0.04f, 0}, 0.5f)
        .Swing("Tail", {7, 0, 0}, 0.3f);
}

// Pitch and roll of the base are a quarter of a cycle apart, so it reels in a circle instead of
// rocking along a line. The head does the same around a held nod.
Motion Dazed() {
    return Motion()
        .Swing("Base", {5, 0, 0}, 0.25f)
        .Swing("Base", {0, 0, 7})
        .Hold("Head", {12, 0, 0})
        .Swing("Head", {10, 0, 0}, 0.1f)
        .Swing("Head", {0, 0, 14}, -0.15f)
        .Hold("Jaw", {18, 0, 0})
        .Hold("Ear*", {0, 0, -25})
        .Hold("Wing*", {0, 0, -25})
        .Grow("Eyes", {{0, kEyesShut * 0.6f}});
}

// The legs hang from Base, which gets no strand here, so the feet stay where they are.
Motion Struggle() {
    return Motion()
        .Swing("Body", {0, 16, 5})
        .Swell("Body", {-0.03f, 0.05f, -0.03f}, 0, 2)
        .Swing("Head", {0, 20, 0}, -0.15f)
        .Stride("Arm", {30, 0, 0})
        .Swing("Wing*", {0, 0, 25}, 0, 2)
        .Swing("Tail", {0, 30, 0}, 0.3f);
}

// The jaw's blow is the rest pose: it gapes 48 degrees in the wind-up and is shut at the event.
Motion Bite(std::string event) {
    return Motion()
        .Move("Base", Strike({0, 0, -0.08f}, {0, 0, 0.22f}))
        .Turn("Body", Strike({-8, 0, 0}, {7, 0, 0}))
        .Turn("Head", Strike({-24, 0, 0}, {10, 0, 0}))
        .Turn("Jaw", Strike({48, 0, 0}, {}))
        .Turn("Tail", Strike({-10, 0, 0}, {25, 0, 0}))
        .Event(kImpact, std::move(event));
}

// The head turns against the body to keep facing the target: 32 - 22 leaves 10 degrees in the
// wind-up, and -34 + 24 leaves -10 at the blow.
Motion Swipe(std::string event) {
    return Motion()
        .Move("Base", Strike({0, 0, -0.05f}, {0, 0, 0.16f}))
        .Turn("Body", Strike({-8, 32, 0}, {14, -34, 0}))
        .Turn("Head", Strike({0, -22, 0}, {-6, 24, 0}))
        .Turn("ArmR", Strike({-125, 40, 0}, {-45, -25, 0}))
        .Turn("ArmL", Strike({-30, 0, 0}, {30, 0, -15}))
        .Turn("Jaw", Strike({12, 0, 0}, {28, 0, 0}))
        .Turn("Cape", Strike({}, {20, 0, 0}))
        .Event(kImpact, std::move(event));
}

// The arms hang from the body, so its pitch adds to theirs: about -170 degrees at the top and -29
// at the blow.
Motion Slam(std::string event) {
    return Motion()
        .Move("Base", Strike({0, 0.08f, -0.05f}, {0, 0, 0.14f}))
        .Grow("Base", Strike({-0.04f, 0.08f, -0.04f}, {0.08f, -0.1f, 0.08f}))
        .Turn("Body", Strike({-20, 0, 0}, {26, 0, 0}))
        .Turn("Arm*", Strike({-150, 0, 0}, {-55, -12, 0}))
        .Turn("Jaw", Strike({30, 0, 0}, {8, 0, 0}))
        .Event(kImpact, std::move(event));
}

Motion Butt(std::string event) {
    return Motion()
        .Move("Base", Strike({0, 0, -0.14f}, {0, 0.03f, 0.3f}))
        .Turn("Body", Strike({-6, 0, 0}, {12, 0, 0}))
        .Turn("Head", Strike({20, 0, 0}, {32, 0, 0}))
        .Turn("Leg*", Strike({-15, 0, 0}, {30, 0, 0}))
        .Event(kImpact, std::move(event));
}

// Pitches add up along Body, Tail and TailTip, to 10 + 32 + 28 = 70 degrees at the tip when the
// event is raised.
Motion Sting(std::string event) {
    return Motion()
        .Turn("Body", Strike({-5, 0, 0}, {10, 0, 0}))
        .Turn("Tail", Strike({-24, 0, 0}, {32, 0, 0}))
        .Turn("TailTip", Strike({-20, 0, 0}, {28, 0, 0}))
        .Event(kImpact, std::move(event));
}

// The jaw opens only with the shot, as the base jerks back and the head pushes forward.
Motion Spit(std::string event) {
    return Motion()
        .Move("Base", Strike({0, 0, 0.02f}, {0, 0, -0.09f}))
        .Grow("Body", Strike({0.12f, 0.06f, 0.06f}, Vec3(-0.04f)))
        .Turn("Body", Strike({-12, 0, 0}, {8, 0, 0}))
        .Turn("Head", Strike({-22, 0, 0}, {2, 0, 0}))
        .Move("Head", Strike({0, 0, -0.04f}, {0, 0, 0.08f}))
        .Turn("Jaw", Strike({}, {42, 0, 0}))
        .Event(kImpact, std::move(event));
}

Motion Throw(std::string event) {
    return Motion()
        .Turn("Body", Strike({-12, 24, 0}, {12, -18, 0}))
        .Turn("Head", Strike({6, -20, 0}, {-8, 14, 0}))
        .Turn("ArmR", Strike({-165, 0, 0}, {-60, 0, 0}))
        .Turn("ArmL", Strike({-50, 0, 0}, {20, 0, 0}))
        .Event(kImpact, std::move(event));
}

Motion Roar(std::string event) {
    return Motion()
        .Grow("Base", Strike({0.06f, -0.1f, 0.06f}, {0.04f, 0.12f, 0.04f}))
        .Turn("Body", Strike({12, 0, 0}, {-14, 0, 0}))
        .Turn("Head", Strike({14, 0, 0}, {-16, 0, 0}))
        .Turn("Jaw", Strike({}, {42, 0, 0}))
        .Turn("Arm*", Strike({-20, 0, -10}, {-40, 0, 65}))
        .Turn("Wing*", Strike({0, 0, -20}, {0, 0, 45}))
        .Event(kImpact, std::move(event));
}

Motion Flinch() {
    return Motion()
        .Grow("Base", Jolt({0.08f, -0.1f, 0.08f}))
        .Turn("Body", Jolt({-20, 0, 0}))
        .Turn("Head", Jolt({-16, 12, 0}))
        .Turn("Jaw", Jolt({25, 0, 0}))
        .Turn("Arm*", Jolt({-35, 0, 25}))
        .Turn("Wing*", Jolt({0, 0, 40}))
        .Grow("Eyes", Jolt(kEyesShut));
}

// The curve dips to 0.88 at 0.74, so the body bounces back from 88 to about 77 degrees before it
// settles. The clip ends lying down, which suits Once and not Loop.
Motion Collapse(float halfWidth) {
    return Fallen({{0.15f, 0}, {0.6f, 1}, {0.74f, 0.88f}, {0.9f, 1}}, halfWidth)
        .Move("Base", {{0, {}}, {0.25f, {0, 0.2f, -0.08f}}, {0.6f, {0, 0, -0.12f}}})
        .Turn("Body", {{0, {}}, {0.2f, {-22, 0, 0}}, {0.7f, {}}});
}

// Runs the pose of Collapse from full to none, so both need the same `halfWidth`. The squash at
// 0.85 follows the landing at 0.8.
Motion Rise(float halfWidth) {
    return Fallen({{0, 1}, {0.6f, 0}}, halfWidth)
        .Move("Base", {{0.2f, {}}, {0.55f, {0, 0.25f, 0}}, {0.8f, {}}})
        .Grow("Base", {{0.75f, {}}, {0.85f, {0.08f, -0.12f, 0.08f}}, {1, {}}});
}

// The roll overshoots to 192 degrees, rocks back to 168 and settles at 174. Upside down, the body
// reaches below its base, which therefore has to end `height` up.
Motion Capsize(float height) {
    const Curve over{{0.1f, 0}, {0.55f, 1}};
    Motion motion =
        Motion()
            .Turn("Base", {{0.1f, {}}, {0.55f, {0, 0, 192}}, {0.75f, {0, 0, 168}}, {1, {0, 0, 174}}})
            .Move("Base", {{0, {}}, {0.35f, kUp * (height + 0.3f)}, {0.58f, kUp * height}})
            .Turn("Jaw", Toward(over, {26, 0, 0}))
            .Grow("Eyes", Toward(over, kEyesShut));
    for (const char* pair : {"Arm*", "MidLeg*", "Leg*"}) {
        motion.Turn(pair, {{0.5f, {}}, {0.65f, {25, 0, -20}}, {0.8f, {-25, 0, 0}}, {1, {0, 0, -22}}});
    }
    return motion;
}

// Head and limbs are in by 0.45, just before the base lands at 0.5. With a `legHeight` of 0.2 it
// drops to -0.2, bounces to -0.14 and comes to rest at -0.2.
Motion Withdraw(float legHeight) {
    const Curve inside{{0.1f, 0}, {0.45f, 1}};
    return Motion()
        .Move("Base", {{0, {}},
                       {0.25f, kUp * 0.14f},
                       {0.5f, -kUp * legHeight},
                       {0.62f, -kUp * legHeight * 0.7f},
                       {0.75f, -kUp * legHeight}})
        .Move("Head", Toward(inside, {0, 0, -0.3f}))
        .Grow("Head", Toward(inside, Vec3(-0.35f)))
        .Grow("Eyes", Toward(inside, kEyesShut))
        .Turn("Arm*", Toward(inside, {-30, 0, 70}))
        .Turn("Leg*", Toward(inside, {30, 0, 70}));
}

// The spin ends on 360 degrees, which looks the same as 0, so it can stop there without turning
// back.
Motion Plummet(float halfHeight, float drop) {
    return Grounded({{0.2f, 0}, {0.68f, 1}, {0.8f, 0.9f}, {0.92f, 1}}, halfHeight, drop)
        .Turn("Base", {{0.1f, {}}, {0.75f, {0, 360, 0}}})
        .Turn("Wing*", {{0, {}}, {0.3f, {0, 0, 65}}, {0.6f, {0, 0, 80}}, {0.85f, {}}});
}

Motion Soar(float halfHeight, float drop) {
    return Grounded({{0, 1}, {0.7f, -0.25f}, {1, 0}}, halfHeight, drop)
        .Turn("Body", {{0, {}}, {0.45f, {-45, 0, 0}}, {1, {}}});
}

}  // namespace wl::Motions
