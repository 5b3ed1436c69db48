#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace wl {

/// Shades the faces that are turned toward the viewer and adds them to the list. `points` are the
/// mesh's points in the world.
void DrawMesh(DrawList& list, const View& view, const Mesh& mesh, const std::vector<Vec3>& points,
              const MaterialDef& material);

/// Whether the material needs no blending.
bool IsOpaque(const MaterialDef& material);

}  // namespace wl
