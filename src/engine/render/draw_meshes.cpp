/*
 * Turns a posed mesh into lit, coloured triangles at the end of a draw list. `DrawMesh` picks the
 * layering from the material, and commits each run of faces before it appends the next.
 * `AppendFaces` drops the faces turned away and bakes the light from `ShadeFace` into the vertex
 * colours, so the result holds for one view only.
 */
#include "engine/render/draw_meshes.h"

#include <algorithm>
#include <cmath>

#include "engine/world/clock.h"

namespace wl {
namespace {

float Opacity(const MaterialDef& material) { return material.color.a * (1 - material.fade); }

/// What light and material do to the colours of one face.
struct Shade {
    Color factor;
    Color added;
};

Shade ShadeFace(const View& view, const MaterialDef& material, const Vec3& normal, float facing, float glow) {
    // The sun reaches a little past the horizon, which keeps round shapes soft.
    const float sunlit = Clamp01((glm::dot(normal, view.toSun) + 0.15f) / 1.15f);
    const LightDef& light = view.light;
    const Vec3 daylight =
        glm::mix(light.ground, light.sky, normal.y * 0.5f + 0.5f) + light.sun * (light.intensity * sunlit);
    const Vec3 tint = material.color * glm::mix(material.tint1, material.tint2, sunlit);
    // 0 for a face seen head on, near 1 for one seen edge on: `facing` 0.5 gives 0.25.
    const float edge = (1 - facing) * (1 - facing);
    // Glow 1 replaces the daylight with white, which leaves the plain tint. The added part has
    // alpha 0, so a rim does not change the opacity.
    return {Color(tint * glm::mix(daylight, Vec3(1), std::max(glow, material.glow)), Opacity(material)),
            Color(Vec3(material.ambient + material.emission + material.rim * edge), 0)};
}

void AppendFaces(std::vector<DrawList::Vertex>& vertices, const View& view, const Mesh& mesh,
                 const std::vector<Vec3>& points, const MaterialDef& material) {
    const Vec3 backward = view.rotation * -kForward;
    const bool additive = material.transparency == Transparency::Additive;
    // The whole turns are dropped in double precision, before the narrowing to float, so that the
    // scroll stays smooth at large times: 0.25 at time 10 gives 2.5, thus 0.5.
    const Vec2 uvOffset = material.uvOffset + Vec2(glm::fract(glm::dvec2(material.uvScroll) * Clock::Time()));

    for (const Mesh::Face& face : mesh.faces) {
        const Vec3& first = points[face.points[0]];
        const Vec3 outward = glm::cross(points[face.points[1]] - first, points[face.points[2]] - first);
        const Vec3 toViewer = view.lens.orthographic ? backward : view.position - first;
        const float side = glm::dot(outward, toViewer);
        // A face of a hidden part is not finite, and fails both tests.
        if (!(side > 0 || (material.twoSided && side < 0))) continue;

        // The back of a two-sided face is lit by its flipped normal. A face without area has
        // `side` 0 and was skipped above, so no zero vector gets here.
        const Vec3 normal = glm::normalize(side > 0 ? outward : -outward);
        const float facing = glm::dot(normal, toViewer) / glm::length(toViewer);
        const Shade shade = ShadeFace(view, material, normal, facing, face.glow);
        Pixel color;
        for (std::size_t i = 0; i < 3; ++i) {
            if (i == 0 || face.colors[i] != face.colors[i - 1]) {
                color = ToPixel(face.colors[i] * shade.factor + shade.added, additive);
            }
            vertices.push_back({points[face.points[i]], face.uvs[i] + uvOffset, color});
        }
    }
}

}  // namespace

bool IsOpaque(const MaterialDef& material) {
    return material.transparency == Transparency::None && Opacity(material) >= 1;
}

void DrawMesh(DrawList& list, const View& view, const Mesh& mesh, const std::vector<Vec3>& points,
              const MaterialDef& material) {
    if (Opacity(material) <= 0) return;
    if (material.transparency == Transparency::None && !IsOpaque(material)) {
        // Its depth goes first, so that only its outer skin shows and not its insides.
        AppendFaces(list.Vertices(), view, mesh, points, material);
        list.Commit(nullptr, Layering::Mask);
    }
    // The same points give the same depths as in the mask, and equal depths pass the test, so the
    // nearest skin is blended.
    AppendFaces(list.Vertices(), view, mesh, points, material);
    list.Commit(material.texture, IsOpaque(material) ? Layering::Solid : Layering::SeeThrough);
}

}  // namespace wl
