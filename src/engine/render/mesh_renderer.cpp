/*
 * Works out where a mesh's points are and how its surface looks at this moment. `WorldPoints`
 * poses each point by its part and marks hidden ones with NaN; `BakePose` builds on that, using
 * the marks to drop faces. `Appearance` layers the running effects over a copy of the material, in
 * the order they were bound.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <limits>

#include <glm/ext/quaternion_common.hpp>

#include "engine/render/mesh_effect.h"
#include "engine/render/render_state.h"

namespace wl {
namespace {

/// Whether the part was switched off on its own, rather than along with the whole model.
bool IsHidden(const Object* part, const Object& model) {
    if (!part) return true;
    if (part->IsActive()) return false;
    // Climbs toward the model looking for the switch that is off. Reaching the model means that
    // only it or something above it is off, so the part keeps its pose.
    for (; part && part != &model; part = part->Parent()) {
        if (!part->IsActiveSelf()) return true;
    }
    return false;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, const MaterialDef& material)
    : m_mesh(std::move(mesh)), m_material(material) {}

void MeshRenderer::OnAttach() { RenderState::Current().renderers.Add(*this); }

void MeshRenderer::WorldPoints(std::vector<Vec3>& result) const {
    std::vector<Mat4> poses;
    WorldPoints(result, poses);
}

void MeshRenderer::WorldPoints(std::vector<Vec3>& result, std::vector<Mat4>& poses) const {
    result.clear();
    if (!m_mesh) return;

    // This fills just the diagonal, which is enough: NaN times anything, even 0, is NaN, so x, y
    // and z are all lost.
    const Mat4 nowhere(std::numeric_limits<float>::quiet_NaN());
    poses.assign(1, Obj().WorldMatrix());
    for (const Object* part : m_parts) poses.push_back(IsHidden(part, Obj()) ? nowhere : part->WorldMatrix());

    result.reserve(m_mesh->points.size());
    for (const Mesh::Point& point : m_mesh->points) {
        const auto part = static_cast<std::size_t>(point.part);
        // With two entries in `m_parts` there are three poses, so a point of part 3 goes nowhere
        // instead of reading past the end.
        result.emplace_back((part < poses.size() ? poses[part] : nowhere) * Vec4(point.position, 1));
    }
}

void MeshRenderer::BakePose(Mesh& result) const {
    std::vector<Vec3> points;
    WorldPoints(points);
    result.points.clear();
    result.faces.clear();
    if (!m_mesh) return;

    const Quat unturn = glm::inverse(Obj().Rotation());
    const Vec3 origin = Obj().Position();
    // Hidden points stay in the list as zeros, because the faces' indices count on every point
    // keeping its place. Scale is not undone: at a scale of 2, a point 1 from the origin is baked
    // 2 away.
    for (const Vec3& point : points)
        result.points.push_back({IsFinite(point) ? unturn * (point - origin) : Vec3()});

    const auto isShown = [&](std::uint32_t point) { return IsFinite(points[point]); };
    for (const Mesh::Face& face : m_mesh->faces) {
        if (std::all_of(face.points.begin(), face.points.end(), isShown)) result.faces.push_back(face);
    }
}

MaterialDef MeshRenderer::Appearance() const {
    MaterialDef appearance = m_material;
    for (const MeshEffect* effect : m_effects) {
        if (effect && effect->IsRunning()) effect->ApplyTo(appearance);
    }
    return appearance;
}

}  // namespace wl
