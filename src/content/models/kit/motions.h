#pragma once

#include "content/models/kit/motion.h"

/// Ready-made motions for a creature about one unit tall. They move the parts of these names:
///
///     Base ─┬─ Body ─┬─ Head ─── Jaw, Eyes, Ear*
///           │        ├─ Tail ─── TailTip
///           │        └─ Arm* (also forelegs), Wing*, Cape
///           └─ Leg*, MidLeg*
///
/// Each can be scaled with `*` and combined with `+`.
namespace wl::Motions {

/// Slowly to the wind-up, quickly into the blow, and back to rest: the timing of every attack.
Track<Vec3> Strike(const Vec3& windUp, const Vec3& blow);
/// When that blow lands.
inline constexpr float kImpact = 0.5f;

// Loops

/// Breathes, looks about and blinks.
Motion Idle();
/// On two legs.
Motion Walk();
/// On four, in diagonal pairs.
Motion Trot();
/// On four, in bounds.
Motion Gallop();
/// On six that stick out to the sides.
Motion Scuttle();
Motion Hop();
/// Winds from side to side; add it to `Trot` or `Scuttle` for a lizard.
Motion Slither();
/// One wing beat, with the body riding on it.
Motion Flap();
Motion Dazed();
/// Tugs at something that holds its feet.
Motion Struggle();

// Attacks. Each raises its event at the moment of the blow or the shot.

Motion Bite(std::string event = "atk");
/// With the right arm.
Motion Swipe(std::string event = "atk");
/// Rears up and comes down with both arms.
Motion Slam(std::string event = "atk");
/// With the head down.
Motion Butt(std::string event = "atk");
/// Whips the tail forward over the back.
Motion Sting(std::string event = "fire");
/// From the mouth, with a recoil.
Motion Spit(std::string event = "fire");
/// Overarm with the right: a throw, or a spell from a staff.
Motion Throw(std::string event = "fire");
/// Draws itself up and bellows.
Motion Roar(std::string event = "event1");

// Reactions

Motion Flinch();
/// Keels over onto its side, which lies `halfWidth` from its middle.
Motion Collapse(float halfWidth = 0.3f);
/// Gets up from that.
Motion Rise(float halfWidth = 0.3f);
/// Flips onto its back, which is `height` above its feet, and kicks its last.
Motion Capsize(float height);
/// Pulls its head in and drops onto its shell.
Motion Withdraw(float legHeight);
/// Spins down to the ground, `drop` below, and lies there with its wings spread.
Motion Plummet(float halfHeight, float drop);
/// Flies up from there.
Motion Soar(float halfHeight, float drop);

}  // namespace wl::Motions
