#pragma once

#include <vector>

#include "engine/render/decal.h"
#include "engine/render/draw_list.h"
#include "engine/render/particles.h"
#include "engine/render/view.h"

namespace wl {

void DrawDecals(DrawList& list, const std::vector<Decal*>& decals);
/// Far emitters go first; those of one place in the order they were made.
void DrawParticles(DrawList& list, const View& view, std::vector<ParticleEmitter*> emitters);

}  // namespace wl
