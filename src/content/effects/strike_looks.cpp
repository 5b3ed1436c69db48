// The skills and bombs that fall, roll or blow up.

#include <cmath>

#include "content/effects/topics.h"
#include "engine/render/mesh_renderer.h"

namespace wl::Fx {
namespace {

// The warning, the fall and the impact all use this time, so they stay in step.
constexpr float kMeteorFallSeconds = 1;
constexpr float kThunderDelay = 1.5f;

/// Marks the area, and fills it from the middle as the blow draws near.
void AddWarning(Object& root, const LookSpec& spec, float delay, const Color& color) {
    MarkArea(root, {.team = spec.team, .radius = spec.radius, .seconds = delay + 0.4f}, Faint(color, 0.4f));
    // Outlasts the blow by 0.2 seconds, and starts to fade 0.1 seconds before it.
    Object& fill =
        AddMark(root, Band(0, spec.radius - 0.1f, Faint(color, 0.1f), Faint(color, 0.5f)), delay + 0.2f);
    // Reaches full size exactly at the blow. The delay must be above zero, as it divides the time.
    Animate(fill, [delay](Object& self, float time) { self.SetLocalScale(Vec3(Clamp01(time / delay))); });
}

/// Shows the object's mesh only between the two times.
void ShowBetween(Object& object, float from, float to) {
    Animate(object, [=](Object& self, float time) {
        // Only the renderer is switched, so emitters on the object carry on. The object needs a
        // MeshRenderer before this is called.
        self.Get<MeshRenderer>()->SetEnabled(time >= from && time < to);
    });
}

Shape Boulder(float radius, const Color& color) {
    return Ball({}, Vec3(radius), color, 9).Roughened(radius * 0.1f).Mottled(0.1f);
}

void Meteor(Object& root, const LookSpec& spec) {
    AddWarning(root, spec, kMeteorFallSeconds, kEmber);

    // Barely smaller than the boulder, so that the lava glows through where the roughened rock
    // dips.
    const Shape lava = Ball({}, Vec3(0.6f), kFire, 7).Roughened(0.08f, 3).Glowing();
    Object& rock = AddProp(root, Boulder(0.62f, Hex(0x5a3c38)) + lava);
    ShowBetween(rock, 0, kMeteorFallSeconds);
    Spin(rock, kRight, 400);
    // The power makes the rock speed up: halfway through the time it has covered about a third of
    // the way. The pose does not limit the time, since ShowBetween hides the rock from the moment
    // of impact.
    Animate(rock, [](Object& self, float time) {
        self.SetLocalPosition(
            Lerp(Vec3(0, 9, -8), Vec3(0, 0.3f, 0), std::pow(time / kMeteorFallSeconds, 1.6f)));
    });
    const auto trail = [](const Spray& spray, float rate) {
        // Stream takes the longest life off again, so each trail is given off for exactly the
        // fall. Up(0) cancels the rise, and the particles hang where the rock left them.
        return spray.Stream(rate, kMeteorFallSeconds + spray.Def().life.max).InBall(0.3f).Up(0);
    };
    Emit(rock, {trail(Smoke(0.7f), 16), trail(Flames(1.1f), 70), trail(Embers(), 30)});

    // Impact effects go on the root, which stays at the target, and wait for the fall. Explosion
    // is emitted after the cracks and dust and before the debris.
    Emit(root, {Cracks(spec.radius * 0.9f, 2.6f), DustRing(spec.radius)}, kMeteorFallSeconds);
    Emit(root, Explosion(spec.radius), kMeteorFallSeconds);
    Emit(root, {Debris(16, 7, kMud), Flames(0.4f).Stream(14, 2.2f).InDisc(spec.radius * 0.6f)},
         kMeteorFallSeconds);
}

/// A zigzag from a cloud at that height down to `foot`.
Shape Lightning(float height, const Vec3& foot, float thickness) {
    constexpr int kJoints = 6;
    Shape bolt;
    Vec3 from = kUp * height;
    for (int i = 1; i <= kJoints; ++i) {
        // Joints swing to alternate sides by 0.28, but the last has no swerve, so the bolt ends
        // exactly at the foot.
        const float swerve = i == kJoints ? 0 : (i % 2 == 0 ? 0.28f : -0.28f);
        const Vec3 to = Lerp(kUp * height, foot, static_cast<float>(i) / kJoints) + kForward * swerve;
        bolt += Limb(from, to, thickness, thickness * 0.7f, kVolt, 4);
        // The next limb starts where this one ended, which keeps the zigzag unbroken.
        from = to;
    }
    return bolt.Graded(kWhite, kVolt).Glowing();
}

void Thunderbolt(Object& root, const LookSpec& spec) {
    constexpr float kCloudHeight = 4.2f;
    AddWarning(root, spec, kThunderDelay, kStorm);

    const Shape puffs = Ball({0.7f, 0, 0}, {0.62f, 0.4f, 0.55f}, kStorm, 7).Around(5) +
                        Ball({0, 0.25f, 0}, {0.75f, 0.55f, 0.75f}, kStorm);
    Object& cloud =
        AddProp(root, puffs.Scaled({0.8f, 1, 1.15f}).Graded(kStorm, Hex(0x8f96c8)), kUp * kCloudHeight);
    // Starts to shrink half a second after the strike, when the bolt, shown for 0.35 seconds, is
    // already gone.
    Sprout(cloud, kThunderDelay + 0.8f);
    // The last arcs vanish as the bolt strikes.
    Emit(root, {Arcs(0.55f, kVolt).Stream(12, kThunderDelay).InDisc(1.2f).Raised(kCloudHeight)});

    const Shape forks =
        Lightning(kCloudHeight, {spec.radius * 0.35f, 0, spec.radius * 0.6f}, 0.07f).Around(3);
    Object& bolt = AddProp(root, Lightning(kCloudHeight, {}, 0.18f) + forks);
    ShowBetween(bolt, kThunderDelay, kThunderDelay + 0.35f);
    Animate(bolt, [](Object& self, float time) {
        // Rounding down makes the bolt jump 160 degrees 14 times a second instead of turning
        // smoothly, about five poses while it shows. The main stroke ends on the axis, so its foot
        // stays put.
        self.SetLocalRotation(YawRotation(std::floor(time * 14) * 160));
    });
    Emit(root,
         {Cracks(spec.radius * 0.8f, 2.2f), Shockwave(spec.radius, kVolt), Sparks(18, 9, kVolt).Raised(0.3f),
          Arcs(0.7f, kVolt).Stream(40, 0.9f).InDisc(spec.radius * 0.85f).Raised(0.2f),
          Flash(spec.radius * 2.2f, kVolt)},
         kThunderDelay);
}

/// A ball with a band in its side's colour that rolls as fast as the skill travels.
void AddRollingBall(Object& root, const LookSpec& spec, const Shape& ball) {
    const Shape band = Hoop({}, spec.radius * 0.98f, 0.16f, ColorsOf(spec.team).main, 12).Turned({0, 0, 70});
    // Raised by its radius to rest on the ground. Only this child spins; the mark below belongs to
    // the root and stays level.
    Object& prop = AddProp(root, ball + band, kUp * spec.radius);
    // Rolling without slipping takes speed over radius: 6 units in 2 seconds at radius 0.75 make 4
    // radians, or about 229 degrees, a second. Neither seconds nor radius may be zero.
    Spin(prop, kRight, glm::degrees(spec.length / spec.seconds / spec.radius));
    Sprout(prop, spec.seconds + 0.25f);
    AddMark(root, Band(0, spec.radius * 1.3f, Faint(kSoot, 0.7f), Faint(kSoot, 0)));
}

void RollingBoulder(Object& root, const LookSpec& spec) {
    AddRollingBall(root, spec, Boulder(spec.radius, kStone));
    Emit(root, {Smoke(0.6f, Faint(kDust, 0.8f)).Stream(26).InDisc(spec.radius * 0.8f).At({0, 0, -0.5f}),
                Debris(0, 3.5f, kMud).Stream(18).InDisc(spec.radius)});
}

void Snowball(Object& root, const LookSpec& spec) {
    // Two opposite spikes reach past the surface. Turned copies at 120 and 240 degrees about the
    // rolling axis spread them around the ball, which makes the roll visible.
    const Shape icicles = Spike({}, {0.45f, spec.radius * 1.3f, 0}, 0.4f, kIce).Around(2);
    AddRollingBall(
        root, spec,
        Boulder(spec.radius, kSnow) + icicles + icicles.Turned({120, 0, 0}) + icicles.Turned({240, 0, 0}));
    Emit(root, {Spray(Stamp::Smoke, spec.radius * 2, 0.8f)
                    .Tint(Hex(0xcdf0ff, 0.7f))
                    .Flat()
                    .Angled({0, 360})
                    .Stream(14),
                Snowflakes(0.36f).Stream(24).InBall(spec.radius).At({0, spec.radius, -0.5f}).Up(1, 60)});
    // Timed from the end of the roll, so it needs more than 0.2 seconds.
    Emit(root, {DustRing(1, kSnow)}, spec.seconds - 0.2f);
}

Shape Fuse(const Vec3& base) {
    return Horn(base, base + Vec3(0, 0.16f, 0.04f), base + Vec3(0, 0.26f, 0.18f), 0.045f, kDust, 4);
}

/// The skill hides and shows its one renderer, so everything is in that mesh. Only its own side sees it.
void ChestnutMine(Object& root, const LookSpec& spec) {
    const Vec3 middle = kUp * 0.2f;
    Shape nut = Ball(middle, Vec3(0.3f), Hex(0x8a4a22)) + Fuse(kUp * 0.45f);
    nut += Spike(middle, {0, 0.25f, 0.58f}, 0.14f, Hex(0xc4e04a)).Around(9);
    nut += Spike(middle, {0.1f, 0.58f, 0.36f}, 0.13f, Hex(0xdcee6a)).Around(6);
    // Built into the mesh rather than laid with AddMark, and lifted by the same 0.04.
    const Shape warning = Band(0, 0.62f, kMud, kMud) + DashedCircle(spec.radius, kFire);
    root.Add<MeshRenderer>(std::make_shared<Mesh>((nut + warning.Moved(kUp * 0.04f).Glowing()).ToMesh()));
}

void TurtleBomb(Object& root, const LookSpec& spec) {
    AddWarning(root, spec, spec.seconds, kFire);
    const Shape shell = Shell(kUp * 0.05f, Vec3(0.42f), Hex(0x3a3a48), kGold) + Fuse(kUp * 0.45f) +
                        Hoop(kUp * 0.06f, 0.45f, 0.1f, ColorsOf(spec.team).main);
    Object& bomb = AddProp(root, shell);
    Animate(bomb, [seconds = spec.seconds](Object& self, float time) {
        const float urgency = Clamp01(time / seconds);
        // Squaring the urgency makes the beats quicken. The bomb goes through five and a half of
        // them and ends on a peak, at 1.35 times its size.
        const float beat = 0.5f - 0.5f * std::cos(urgency * urgency * 11 * kPi);
        self.SetLocalScale(Vec3(1 + 0.15f * beat + 0.2f * urgency));
        self.Get<MeshRenderer>()->GetMaterial().emission = Lerp(kBlack, kEmber, beat * 0.8f);
    });
    // Sits at the tip of the fuse, whose base is at 0.45 and which rises 0.26 and leans 0.18
    // forward. Changing the fuse means moving the sparks too.
    Emit(bomb, {Sparks(0, 2, kGold).Stream(30).At({0, 0.72f, 0.18f})});
}

void TurtleBlast(Object& root, const LookSpec& spec) {
    Emit(root, Explosion(spec.radius, ColorsOf(spec.team).light));
    Emit(root, {Debris(12, 7, kSoot)});
}

}  // namespace

void RegisterStrikeLooks() {
    SkillLook("SkillMeteor", Meteor);
    SkillLook("SkillThunderbolt", Thunderbolt);
    SkillLook("SkillRock", RollingBoulder);
    SkillLook("SkillIceball", Snowball);
    SkillLook("SkillMine", ChestnutMine);
    SkillLook("TurtleBomb", TurtleBomb);
    SkillLook("TurtleBlast", TurtleBlast);
}

}  // namespace wl::Fx
