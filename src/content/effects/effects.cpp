/*
 * Stores the builders of effects as templates and gives the topics their shared ways to do so.
 * Each way ends in Lasting, which adds the "Effects/" prefix. OneShot also makes the object
 * destroy itself once its particles are done.
 */
#include "content/effects/effects.h"

#include "content/effects/topics.h"
#include "engine/world/templates.h"

namespace wl {

void Fx::Lasting(std::string_view name, std::function<void(Object&)> build) {
    Templates::Register(std::string("Effects/").append(name), std::move(build));
}

void Fx::OneShot(std::string_view name, const Sprays& sprays) {
    Lasting(name, [sprays](Object& root) {
        Emit(root, sprays);
        root.Add<DestroyAfterParticles>();
    });
}

void Fx::SkillLook(std::string_view name, void (*build)(Object&, const LookSpec&)) {
    // The look's figures are read when it is built, not when it is registered, so each cast can
    // bring its own. "SkillWind" ends up as "Effects/look_SkillWind".
    Lasting(std::string("look_").append(name), [build](Object& root) { build(root, Look::Of(root)); });
}

Object& Fx::MarkArea(Object& root, const LookSpec& spec, const Color& wash) {
    return AddMark(root, CircleMark(spec.radius, ColorsOf(spec.team).main, wash), spec.seconds);
}

void RegisterEffects() {
    Fx::RegisterImpacts();
    Fx::RegisterFieldEvents();
    Fx::RegisterProjectiles();
    Fx::RegisterConditions();
    Fx::RegisterPreviews();
    Fx::RegisterBlessingLooks();
    Fx::RegisterHazardLooks();
    Fx::RegisterStrikeLooks();
}

}  // namespace wl
