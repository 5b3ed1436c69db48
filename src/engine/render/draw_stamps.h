#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/decal.h"
#include "engine/render/draw_list.h"
#include "engine/render/particles.h"
#include "engine/render/view.h"

namespace wl {

void DrawDecals(DrawList& list, const std::vector<Decal*>& decals);
/// Far emitters go first; those of one place in the order they were made. `order` is room for sorting.
void DrawParticles(DrawList& list, const View& view, const std::vector<ParticleEmitter*>& emitters,
                   std::vector<std::pair<float, std::size_t>>& order);

}  // namespace wl
