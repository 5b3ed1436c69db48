#pragma once

#include <functional>
#include <string_view>

#include "battle/fields/look.h"
#include "content/effects/kit/elements.h"
#include "content/effects/kit/props.h"

namespace wl::Fx {

/// An effect that removes itself when its last particle is gone.
void OneShot(std::string_view name, const Sprays& sprays);
/// One that lasts until whoever made it destroys it.
void Lasting(std::string_view name, std::function<void(Object& root)> build);
/// What a skill or a bomb shows of itself.
void SkillLook(std::string_view name, void (*build)(Object& root, const LookSpec& spec));

/// Shows how far a round skill reaches, in its own colour, and whose it is, by the rim.
Object& MarkArea(Object& root, const LookSpec& spec, const Color& wash);

void RegisterImpacts();
void RegisterFieldEvents();
void RegisterProjectiles();
void RegisterConditions();
void RegisterPreviews();
void RegisterBlessingLooks();
void RegisterHazardLooks();
void RegisterStrikeLooks();

}  // namespace wl::Fx
