// An upright lizard in a robe and a pointed hat, with a glowing staff.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kHide = Hex(0x52c07a);
constexpr Color kThroat = Hex(0xf6eeb0);
constexpr Color kOrb = Hex(0xe08cff);

Shape Hat(const TeamColors& team) {
    // The profile runs out to 0.37 and back in to 0.19 a little higher, which gives the brim an
    // underside and a top.
    const Shape brim = Lathe({{0, 0}, {0.37f, -0.02f}, {0.19f, 0.05f}}, team.main, 10);
    // Sections without a colour take the team's, given at the end. The last two bend backwards and
    // slightly down, for a drooping tip.
    const Shape cone = Loft({{{0, 0.03f, 0}, 0.2f, kGold},
                             {{0, 0.11f, 0}, 0.175f, team.main},
                             {{0, 0.33f, -0.03f}, 0.1f},
                             {{0, 0.48f, -0.13f}, 0.055f},
                             {{0, 0.46f, -0.32f}, 0.f}},
                            team.main, 7);
    // Brim and cone are built around the origin, so the tilt turns the hat about its own seat. It
    // must come before the move onto the head.
    return (brim + cone).Mottled().Turned({-20, 0, 0}).Moved({0, 1, 0.01f});
}

void BuildHead(const Part& body, const TeamColors& team) {
    // Where a section has two radii, the first is the width and the second the height, so the
    // snout is broad and flat.
    const Shape skull = Loft({{{0, 0.86f, -0.12f}, 0.1f},
                              {{0, 0.87f, 0.04f}, {0.22f, 0.17f}},
                              {{0, 0.84f, 0.26f}, {0.16f, 0.1f}},
                              {{0, 0.82f, 0.42f}, {0.08f, 0.05f}}},
                             kHide);
    const Shape bulge = Ball({0.14f, 0.93f, 0.17f}, Vec3(0.095f), kHide, 6);
    const Part head = body.Child("Head", {0, 0.72f, 0.02f}, skull.Mottled() + bulge.Paired() + Hat(team));
    // The eyes sit on the bulge, not on the skull. Its own middle serves as the near point, and
    // the ray comes back along the direction to the bulge's outer skin. One bulge is enough, as
    // the eyes are mirrored like it.
    AddEyes(head, bulge, {.near = {0.14f, 0.93f, 0.17f}, .direction = {0.6f, 0.1f, 1}, .radius = 0.068f});
    const Shape chin =
        Loft({{{0, 0.76f, 0.04f}, {0.16f, 0.06f}}, {{0, 0.76f, 0.38f}, {0.07f, 0.03f}}}, kThroat, 5);
    const Shape beard = Horn({0, 0.76f, 0.27f}, {0, 0.62f, 0.3f}, {0, 0.46f, 0.36f}, 0.09f, kWhite, 4);
    // The beard belongs to the jaw, so it swings down when the mouth opens.
    head.Child("Jaw", {0, 0.78f, 0.06f}, chin + beard.Glowing(0.35f));
}

void BuildStaff(const Part& hand) {
    // Prongs, shaft, orb and the point for fire are all placed from here. The shaft ends 0.1
    // below, within the orb's radius of 0.115, so the two touch.
    const Vec3 orb(0.4f, 1.2f, 0.3f);
    const Shape prongs = Spike({0, -0.17f, 0.02f}, {0, 0.03f, 0.17f}, 0.035f, kGold, 3).Around(3).Moved(orb);
    // The joint is at the fist and not at the staff's foot, so the staff tips within the hand.
    const Part staff =
        hand.Child("Staff", {0.37f, 0.5f, 0.22f},
                   Rod({0.35f, 0.04f, 0.18f}, orb - kUp * 0.1f, 0.025f, 0.04f, kWood, 4) + prongs);
    staff.Child("Orb", orb, Ball(orb, Vec3(0.115f), kOrb, 6).Mottled(0.15f).Glowing(0.85f));
    // Hung from the staff, so that the point stays at the orb through the swing of a spell.
    staff.Point("FXDummy_fire", orb);
}

void Build(Rig& rig, const TeamColors& team) {
    // The profile starts on the axis, which closes the robe from below. The open top at 0.78 is
    // covered by the head.
    const Shape robe =
        Lathe({{0, 0.1f}, {0.31f, 0.09f}, {0.29f, 0.16f}, {0.21f, 0.48f}, {0.13f, 0.78f}}, team.dark)
            .Painted(kGold, Below(0.16f));
    const Part body = rig.Base().Child("Body", {0, 0.2f, 0}, robe.Mottled());
    BuildHead(body, team);
    const Shape arm = Rod({0.13f, 0.66f, 0}, {0.32f, 0.5f, 0.15f}, 0.06f, 0.105f, team.main, 5) +
                      Ball({0.36f, 0.5f, 0.2f}, Vec3(0.07f), kHide, 5);
    // Pair makes both arms, named "ArmL" and "ArmR", and the staff goes to the right one alone.
    BuildStaff(body.Pair("Arm", {0.16f, 0.65f, 0}, arm).Right());
    const Shape tail = SmoothLoft({{{0, 0.24f, -0.15f}, 0.12f},
                                   {{0, 0.12f, -0.5f}, 0.09f},
                                   {{0, 0.3f, -0.72f}, 0.065f},
                                   {{0, 0.46f, -0.56f}, 0.045f},
                                   {{0, 0.34f, -0.5f}, 0.f}},
                                  kHide, 5);
    body.Child("Tail", {0, 0.22f, -0.2f}, tail.Mottled());
    body.Point("FXDummy_breast", {0, 0.55f, 0.05f});
    // Just the feet are modelled, as the robe hides the rest. The joint is up at hip height, so
    // they swing in an arc as if on whole legs.
    rig.Base().Pair("Leg", {0.12f, 0.25f, 0}, Dome({0.13f, 0, 0.14f}, {0.09f, 0.09f, 0.18f}, kHide, 5));
}

/// Raises the staff, lets the orb swell, and points it at the enemy.
Motion Cast() {
    using Motions::Strike;
    // The scaling softens the throw alone; the turn of the staff and the swelling of the orb are
    // added afterwards at full strength. The orb is largest during the wind-up, at 0.7, and nearly
    // back to its size at the blow, at 0.1.
    return (Motions::Throw() * 0.7f)
        .Turn("Staff", Strike({95, 0, 0}, {85, 0, 0}))
        .Grow("Orb", Strike(Vec3(0.7f), Vec3(0.1f)));
}

CreatureClips Clips() {
    return {.idle = Motions::Idle().Swell("Orb", Vec3(0.12f), 0, 3).Loop(2.6f),
            .move = Motions::Walk().Swing("ArmR", {18, 0, 0}).Loop(0.6f),
            .attack = Cast().Once(0.8f),
            .die = Motions::Collapse(0.28f).Once(0.8f)};
}

// The free arm is raised and the one with the staff stays at rest. The card's focus is shifted to
// x = 0.1, towards the staff, to make room for it.
Motion PortraitPose() { return Motion().Hold("Head", {-4, 0, 0}).Hold("ArmL", {-50, 0, 0}); }

}  // namespace

const CreatureDef kWizard{.name = "wizard",
                          .build = Build,
                          .clips = Clips,
                          .footprint = 0.42f,
                          .portrait = {.yaw = 14, .pitch = 6, .focus = {0.1f, 0.92f, 0.12f}, .span = 1},
                          .backdrop = Hex(0x6a3aa8),
                          .portraitPose = PortraitPose};

}  // namespace wl
