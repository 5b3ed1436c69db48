#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/quads.h"
#include "engine/render/view.h"

namespace wl {

/// Clips the quads and adds them in as few batches as give the same picture: a quad joins an earlier
/// batch of its texture whenever nothing drawn since lies under it.
void DrawQuads(DrawList& list, const View& view, const std::vector<Quad>& quads);

}  // namespace wl
