/*
 * Turns the description of a creature into what a unit shows in battle and on its card.
 * AddCreature hangs model, shadow and marker points below the unit's root and gives the root an
 * animator, whose transitions follow parameters that are set from outside. CreaturePortrait poses
 * the same rig for a still picture. Rig, animator and picture are shared under a key of name and
 * team, so a creature's build and clip functions should depend on nothing else.
 */
#include "content/models/kit/creature.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/render/decal.h"
#include "engine/world/object.h"
#include "engine/world/shared.h"

namespace wl {
namespace {

// The values of the parameter "State".
constexpr int kStunned = 9;
constexpr int kHeld = 13;

/// Shadows stay on the battlefield's surface when their owner is thrown into the air.
constexpr float kGroundHeight = 1;
constexpr float kGaugeClearance = 0.35f;
/// Seen from above, a flier's far wing reaches higher on the screen than its head.
constexpr float kWingClearance = 0.4f;
/// Darkens the edges, which sets a creature off against the bright meadow.
constexpr Color kRim{-0.34f, -0.34f, -0.28f, 1};
/// On a card the name's band covers the foot of the portrait: this raises the creature, in halves of the
/// picture's height, and makes it smaller, so that its face stays in view.
constexpr float kPortraitLift = 0.16f;
constexpr float kPortraitShrink = 0.8f;

// Two definitions with the same name would share one rig and one picture, so names have to be
// unique.
std::string KeyOf(const CreatureDef& def, ETeam team) {
    return std::string("Creature/") + def.name + "/" + std::to_string(static_cast<int>(team));
}

const Rig& RigOf(const CreatureDef& def, ETeam team) {
    return SharedRig(KeyOf(def, team), [&](Rig& rig) { def.build(rig, ColorsOf(team)); });
}

// An entry without `from` applies in any state. States are matched by name, so a name changed here
// must be changed in CreatureAnimator as well.
std::vector<AnimTransition> CreatureTransitions() {
    using When = AnimCondition;
    // These two guard the entries that can start from anywhere. Without them a blow would pull a
    // dead or stunned unit into "Hit" and from there back to "Idle".
    const When alive = When::Is("IsDie", false);
    const When awake = When::IsNot("State", kStunned);
    std::vector<AnimTransition> transitions{
        {.to = "Die", .when = {When::Is("IsDie", true)}},
        {.from = "Die", .to = "Revive", .when = {alive}},
        {.to = "Stun", .when = {alive, When::Is("State", kStunned)}},
        {.to = "Skill", .when = {alive, awake, When::Trigger("TriSkill")}},
        {.to = "Hit", .when = {alive, awake, When::Trigger("TriHitted")}, .fade = 0.05f},
        {.to = "Attack", .when = {alive, awake, When::Trigger("TriAttack")}},
        // A held unit still fights, so the hold only replaces standing and walking.
        {.from = "Idle", .to = "Hold", .when = {When::Is("State", kHeld)}},
        {.from = "Move", .to = "Hold", .when = {When::Is("State", kHeld)}},
        {.from = "Hold", .to = "Idle", .when = {When::IsNot("State", kHeld)}},
        {.from = "Stun", .to = "Idle", .when = {awake}},
        {.from = "Skill", .to = "Idle", .when = {When::Is("IsSkill", false)}},
        {.from = "Idle", .to = "Move", .when = {When::Is("IsMove", true)}},
        {.from = "Move", .to = "Idle", .when = {When::Is("IsMove", false)}},
    };
    // These play once and return to standing by themselves. "Skill" also has an exit on "IsSkill",
    // so it ends with whichever comes first.
    for (const char* state : {"Attack", "Skill", "Hit", "Revive"}) {
        transitions.push_back({.from = state, .to = "Idle", .atClipEnd = true});
    }
    // Otherwise they would play out late, on waking.
    for (const char* state : {"Stun", "Die"}) {
        // With no `to`, the entry uses up the trigger and the state goes on.
        transitions.push_back({.from = state, .when = {When::Trigger("TriHitted")}});
        transitions.push_back({.from = state, .when = {When::Trigger("TriAttack")}});
    }
    return transitions;
}

}  // namespace

AnimatorDef CreatureAnimator(const CreatureClips& clips, SkillBehaviour skillBehaviour) {
    return {
        .states = {{.name = "Idle", .tag = "Idle", .clip = clips.idle},
                   {.name = "Move", .tag = "Move", .clip = clips.move, .speedParameter = "MoveSpeed"},
                   {.name = "Attack", .tag = "Attack", .clip = clips.attack, .speedParameter = "AttackSpeed"},
                   {.name = "Skill",
                    .tag = clips.skillIsAttack ? "Attack" : "",
                    .clip = clips.skill,
                    .behaviour = skillBehaviour},
                   {.name = "Hit", .clip = clips.hit},
                   {.name = "Die", .clip = clips.die},
                   {.name = "Revive", .clip = clips.revive},
                   {.name = "Stun", .clip = clips.stun},
                   {.name = "Hold", .clip = clips.hold}},
        .transitions = CreatureTransitions()};
}

CreatureClips FlierClips(const Motion& flight, float beatSeconds, const Motion& attack, float hover) {
    const auto aloft = [&](const Motion& motion, float seconds) {
        // A whole number of beats makes a loop close without a jump, at the price of a slightly
        // changed pace: with beats of 0.5 seconds, 2.4 seconds hold 4.8, which becomes 5 of 0.48
        // each. At least one is kept, as a short clip with a slow beat would round to none.
        return motion + flight.Repeated(std::max(1, static_cast<int>(std::lround(seconds / beatSeconds))));
    };
    constexpr float kHalfWidth = 0.22f;
    return {.idle = aloft(Motions::Idle().Sway("Base", {0, 0.05f, 0}), 2.4f).Loop(2.4f),
            .move = aloft(Motion().Hold("Body", {10, 0, 0}).Swing("Base", {0, 0, 5}), 1.4f).Loop(1.4f),
            .attack = aloft(attack, 0.7f).Once(0.7f),
            .hit = aloft(Motions::Flinch(), 0.4f).Once(0.4f),
            .die = Motions::Plummet(kHalfWidth, hover).Once(0.8f),
            .revive = aloft(Motions::Soar(kHalfWidth, hover), 0.8f).Once(0.8f),
            .stun = (aloft({}, 1.1f) * 0.4f + Motions::Dazed()).Loop(1.1f),
            .hold = aloft(Motions::Struggle(), 0.7f).Loop(0.7f)};
}

void AddCreature(Object& root, const CreatureDef& def, ETeam team, SkillBehaviour skillBehaviour) {
    const Rig& rig = RigOf(def, team);
    // Hover and scale apply to the model alone. Shadow and marker points hang from the root, so
    // their heights and sizes have to include either where it matters.
    Object& model = root.AddChild("Model", kUp * def.hover);
    model.SetLocalScale(Vec3(def.scale));
    rig.AddTo(model, {.rim = kRim});

    root.AddChild("Root_Dummy");
    // For a creature 1.2 high at scale 1, the name is at 1.2 + 0.35 = 1.55. If it hovers at 0.8,
    // it is at 0.8 + 1.2 + 0.35 + 0.4 = 2.75.
    const float clearance = kGaugeClearance + (def.hover > 0 ? kWingClearance : 0);
    root.AddChild("FXDummy_name", kUp * (def.hover + rig.Height() * def.scale + clearance));

    Object& shadow = root.AddChild("Shadow");
    // The footprint is a radius, so 2.4 makes the shadow a little wider than the creature: 0.5
    // gives 1.2. The ring in the team's colour is slightly smaller, at 1.05.
    shadow.Add<Decal>(DecalDef{.size = Vec2(def.footprint * 2.4f), .height = kGroundHeight});
    shadow.Add<Decal>(DecalDef{.stamp = Stamp::Wave,
                               .size = Vec2(def.footprint * 2.1f),
                               .color = Color(Vec3(ColorsOf(team).main), 0.85f),
                               .height = kGroundHeight});

    using SharedDef = std::shared_ptr<const AnimatorDef>;
    // An animator with a skill behaviour needs its own key, or it would be mixed up with the plain
    // one. The key doesn't tell which behaviour it is, so a creature and team must keep to a
    // single one.
    root.Add<Animator>(Shared<SharedDef>(KeyOf(def, team) + (skillBehaviour ? "/skill" : ""), [&] {
        return std::make_shared<AnimatorDef>(CreatureAnimator(def.clips(), skillBehaviour));
    }));
}

TexturePtr CreaturePortrait(const CreatureDef& def, ETeam team) {
    return SharedTexture(KeyOf(def, team), [&] {
        // Without a pose of its own the creature gets an empty motion, which leaves the rig at
        // rest.
        const AnimClip pose = (def.portraitPose ? def.portraitPose() : Motion()).Once(1);
        PortraitDef portrait = def.portrait;
        portrait.width = kPortraitSize.x;
        portrait.height = kPortraitSize.y;
        // The creature stands above the band that bears the card's name.
        portrait.shift.y += kPortraitLift;
        // Lift and shrink are applied on top of the creature's own framing, in a copy, so the
        // definition stays unchanged.
        portrait.zoom *= kPortraitShrink;
        return MakePortrait(std::make_shared<Mesh>(RigOf(def, team).Posed(pose, 0)), portrait);
    });
}

}  // namespace wl
