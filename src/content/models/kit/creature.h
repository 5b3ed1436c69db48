#pragma once

#include "base/team.h"
#include "content/models/kit/features.h"
#include "content/models/kit/motions.h"
#include "content/models/kit/palette.h"
#include "content/models/kit/rig.h"
#include "content/models/kit/shapes.h"
#include "engine/anim/animator_def.h"
#include "engine/render/portrait.h"

namespace wl {

/// A clip for each state of a creature's animator.
struct CreatureClips {
    AnimClip idle = Motions::Idle().Loop(2.6f);
    AnimClip move = Motions::Trot().Loop(0.6f);    ///< At a "MoveSpeed" of 1.
    AnimClip attack = Motions::Bite().Once(0.7f);  ///< At an "AttackSpeed" of 1.
    AnimClip skill = Motions::Roar().Once(1);      ///< The skill ends with it, if not before.
    AnimClip hit = Motions::Flinch().Once(0.4f);
    AnimClip die = Motions::Collapse().Once(0.8f);
    AnimClip revive = Motions::Rise().Once(0.7f);
    AnimClip stun = Motions::Dazed().Loop(1.1f);
    AnimClip hold = Motions::Struggle().Loop(0.7f);

    bool skillIsAttack = false;  ///< Tags the skill "Attack", for one that stands in for a blow.
};

/// The clips of a flier that is raised by `hover`: `flight` is one wing beat of `beatSeconds`, and goes on
/// under everything but its fall.
CreatureClips FlierClips(const Motion& flight, float beatSeconds, const Motion& attack, float hover);

struct CreatureDef {
    const char* name;  ///< Its models are named with "_red" and "_blue" after this.
    /// Builds it in a side's colours, with the points "FXDummy_breast" and "FXDummy_fire".
    void (*build)(Rig& rig, const TeamColors& team);
    CreatureClips (*clips)();

    float scale = 1;
    float hover = 0;         ///< How far a flier's model is raised above its object.
    float footprint = 0.5f;  ///< The radius of its shadow.

    PortraitDef portrait;            ///< How the card shows it; the size is the card's own.
    Color backdrop = Hex(0x3f9a5a);  ///< Of its card.
    /// The portrait shows the start of this motion; without one, the rest pose.
    Motion (*portraitPose)() = nullptr;
};

/// Makes the behaviour of the skill state, as in `MakeBehaviour<T>`.
using SkillBehaviour = std::unique_ptr<StateBehaviour> (*)();

/// Gives the root of a unit's template its looks: the animator, the model as the child "Model", the
/// shadow, and the points "Root_Dummy" and "FXDummy_name". Mesh and clips are built once and shared.
void AddCreature(Object& root, const CreatureDef& def, ETeam team, SkillBehaviour skillBehaviour = nullptr);

/// In pixels: one and a half for each UI unit of a card's picture.
inline constexpr glm::ivec2 kPortraitSize{264, 324};

/// The card picture, on a clear ground.
TexturePtr CreaturePortrait(const CreatureDef& def, ETeam team = ETeam::Blue);

/// The states "Idle", "Move", "Attack", "Skill", "Hit", "Die", "Revive", "Stun" and "Hold", driven by
/// the parameters that units set.
AnimatorDef CreatureAnimator(const CreatureClips& clips, SkillBehaviour skillBehaviour = nullptr);

}  // namespace wl
