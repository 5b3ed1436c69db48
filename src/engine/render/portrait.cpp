/*
 * Paints a mesh into a picture of fixed size. `MakePortrait` only wraps the work in a deferred
 * texture; when it runs, `ViewOf` places a camera around the mesh, `Framing` corrects its
 * projection to fill the picture, and `Paint` draws shifted silhouettes for the outline and then
 * the model itself. The result is drawn oversized and averaged down, which smooths the edges.
 */
#include "engine/render/portrait.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_meshes.h"
#include "engine/render/gl_device.h"
#include "engine/render/render_state.h"

namespace wl {
namespace {

constexpr int kOversampling = 3;
constexpr int kOutlineCopies = 12;
/// The viewer's distance in radii of the model: near enough for a little perspective.
constexpr float kDistance = 4;

// Starts inside out, so that the first point included sets both corners.
struct Box {
    Vec3 min{1e9f};
    Vec3 max{-1e9f};

    void Include(const Vec3& point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    Vec3 Middle() const { return (min + max) / 2.f; }
};

template <class Map>
Box BoxAround(const Mesh& mesh, Map map) {
    Box box;
    for (const Mesh::Face& face : mesh.faces) {
        // Goes by faces, not by the point list: `MeshRenderer::BakePose` leaves hidden points at
        // zero, and those must not widen the box.
        for (const std::uint32_t point : face.points) box.Include(map(mesh.points[point].position));
    }
    return box;
}

View ViewOf(const Mesh& mesh, const PortraitDef& def) {
    const Box box = BoxAround(mesh, [](const Vec3& point) { return point; });
    const float radius = Distance(box.min, box.max) / 2;
    // The half turn makes the camera look along -z at a yaw of 0, toward the front of a model that
    // faces +z.
    const Quat rotation = Euler(def.pitch, 180 + def.yaw, 0);
    // For a radius of 1 the camera stands 4 away with planes at 2 and 6, while the model lies
    // between 3 and 5.
    return {.position = box.Middle() - rotation * kForward * radius * kDistance,
            .rotation = rotation,
            .lens = {.nearPlane = radius * (kDistance - 2), .farPlane = radius * (kDistance + 2)},
            .aspect = static_cast<float>(def.width) / static_cast<float>(def.height),
            .light = def.light};
}

/// Centres and scales what the view sees of the mesh so that it fills the picture, outline included.
Mat4 Framing(const Mesh& mesh, const View& view, const PortraitDef& def) {
    const Mat4 worldToClip = view.WorldToClip();
    const auto project = [&](const Vec3& point) {
        const Vec4 clip = worldToClip * Vec4(point, 1);
        return Vec3(clip) / clip.w;
    };
    Box seen;
    if (def.span > 0) {
        for (const Vec3& side : {kRight, -kRight, kUp, -kUp})
            seen.Include(project(def.focus + view.rotation * side * (def.span / 2)));
    } else {
        seen = BoxAround(mesh, project);
    }
    // Clip space is 2 across, so a pixel is 2 / width. The outline and one spare pixel are kept
    // free on both sides: at 256 pixels and an outline of 2.5, that leaves 2 - 14 / 256, about
    // 1.95.
    const Vec2 room = 2.f - 4 * (def.outlineWidth + 1) / Vec2(def.width, def.height);
    const Vec2 fit = room / Vec2(seen.max - seen.min);
    const float scale = std::min(fit.x, fit.y) * def.zoom;
    // Applied after the projection, so the perspective does not change. The move is multiplied by
    // w here and divided by it later, and so comes out the same at every depth.
    return PoseMatrix({def.shift - Vec2(seen.Middle()) * scale, 0}, Quat(), {scale, scale, 1}) * worldToClip;
}

Image Paint(const Mesh& mesh, const PortraitDef& def) {
    GlDevice* device = RenderState::Current().Device();
    // A mesh without faces would leave the box inside out and the framing meaningless.
    if (!device || mesh.faces.empty()) return {};

    const View view = ViewOf(mesh, def);
    const Mat4 framing = Framing(mesh, view, def);
    std::vector<Vec3> points;
    // Part numbers are ignored, so a mesh with moving parts has to be baked into a plain one
    // first.
    for (const Mesh::Point& point : mesh.points) points.push_back(point.position);

    DrawList list;
    list.BeginPass(framing, Color(0));
    // The outline is the model's silhouette, drawn all around where the model will be.
    for (int copy = 0; def.outlineWidth > 0 && copy < kOutlineCopies; ++copy) {
        const float angle = 2 * kPi * static_cast<float>(copy) / kOutlineCopies;
        const Vec2 pixels = Vec2(std::cos(angle), std::sin(angle)) * def.outlineWidth;
        // Moves the framed picture, not the model, so the outline is equally wide at any zoom or
        // depth. An offset of 2.5 pixels in 256 is about 0.02 in clip space.
        list.BeginPass(PoseMatrix({2.f * pixels / Vec2(def.width, def.height), 0}, Quat()) * framing, {});
        // Black wipes out the mesh's own colours, and the emission then fills the shape with the
        // outline's colour.
        DrawMesh(list, view, mesh, points, {.color = kBlack, .emission = def.outline});
    }
    list.BeginPass(framing, {});
    DrawMesh(list, view, mesh, points, {.rim = def.rim});
    return Shrink(device->DrawToImage(list, glm::ivec2(def.width, def.height) * kOversampling),
                  kOversampling);
}

}  // namespace

TexturePtr MakePortrait(MeshPtr mesh, const PortraitDef& def) {
    // Holds the mesh and a copy of the settings, because painting happens after this call has
    // returned.
    const auto paint = [mesh = std::move(mesh), def] { return mesh ? Paint(*mesh, def) : Image(); };
    return Texture::Deferred(def.width, def.height, paint, {.mipmaps = true});
}

}  // namespace wl
