/*
 * Registers the templates of shots and area effects, with their triggers switched off until the
 * component arms them. Battle code has to ask for the registered name, which can differ from the
 * class, as with "TurtleBomb" for TimeBomb.
 */
#include "battle/fields/blackhole_area.h"
#include "battle/fields/damage_explosion.h"
#include "battle/fields/field_effect_splash.h"
#include "battle/fields/time_bomb.h"
#include "battle/fields/turtle_field.h"
#include "battle/projectiles/effect_arrow.h"
#include "battle/projectiles/linear_arrow.h"
#include "battle/projectiles/splash_arrow.h"
#include "content/prefabs/cards.h"
#include "content/prefabs/prefab.h"

namespace wl {
namespace {

void AddTip(Object& root, Projectile&) { AddTrigger<SphereCollider>(root, 0.05f); }

/// A shot that does not home is tall, so as to pass neither over a hatchling nor under a flier.
void AddBlade(Object& root, Projectile&) { AddTrigger<CapsuleCollider>(root, 0.15f, 2.f); }

// The area keeps a reference to its trigger, which has no radius set here.
void AddArea(Object& root, OwnedArea& area) { area.m_Collider = AddTrigger<SphereCollider>(root); }

// Model and explosion are separate children so that they can be switched independently; the
// explosion starts inactive and must be activated before it shows or acts.
void AddBomb(Object& root, TimeBomb& bomb) {
    bomb.m_goModel = root.AddChild("m_goModel");
    bomb.m_goExplotion = root.AddChild("m_goExplotion");
    bomb.m_goExplotion->Add<DamageExplosion>();
    bomb.m_goExplotion->SetActive(false);
}

}  // namespace

void RegisterWeapons() {
    RegisterPrefab<ArrowBase>("BaseArrow", AddTip);
    RegisterPrefab<SplashArrow>("SplashArrow", AddTip);
    RegisterPrefab<EffectArrow>("EffectArrow", AddTip);
    RegisterPrefab<LinearArrow>("LinearArrow", AddBlade);

    RegisterPrefab<FieldEffectSplash>("FieldEffectSplash");
    RegisterPrefab<FieldEffectHeal>("FieldEffectHeal");
    RegisterPrefab<TimeBomb>("TurtleBomb", AddBomb);
    RegisterPrefab<BlackholeArea>("BlackholeArea", AddArea);
    RegisterPrefab<TurtleField>("TurtleField", AddArea);
}

}  // namespace wl
