/*
 * Builds a jointed model as one mesh whose points each carry the number of their joint, then hangs
 * it on an object or poses it directly. A Part is a handle on a right and a left joint, which are
 * the same for a single part, and its calls add joints and shapes to the rig. Joints are stored
 * parents first, and both AddTo and Posed rely on that order.
 */
#include "content/models/kit/rig.h"

#include <algorithm>

#include "engine/anim/anim_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/object.h"
#include "engine/world/shared.h"

namespace wl {

Part Part::Child(std::string_view name, const Vec3& pivot, const Shape& shape) const {
    // Whatever hangs from a pair has to be a pair too, one for each side.
    if (m_right != m_left) return Pair(name, pivot, shape);
    const int joint = m_rig->AddJoint(std::string(name), m_right, pivot);
    return Part(*m_rig, joint, joint).Add(shape);
}

Part Part::Pair(std::string_view name, const Vec3& pivot, const Shape& shape) const {
    const int right = m_rig->AddJoint(std::string(name) + "R", m_right, pivot);
    const int left = m_rig->AddJoint(std::string(name) + "L", m_left, pivot * Vec3(-1, 1, 1));
    return Part(*m_rig, right, left).Add(shape);
}

Part Part::Add(const Shape& shape) const {
    m_rig->AddShape(m_right, shape);
    if (m_left != m_right) m_rig->AddShape(m_left, shape.Mirrored());
    return *this;
}

int Rig::AddJoint(std::string name, int parent, const Vec3& pivot) {
    m_joints.push_back({std::move(name), parent, pivot});
    return static_cast<int>(m_joints.size()) - 1;
}

void Rig::AddShape(int joint, const Shape& shape) {
    Mesh piece = shape.ToMesh();
    for (Mesh::Point& point : piece.points) {
        m_height = std::max(m_height, point.position.y);
        // Shapes and pivots are both given in the model's space, so a point at height 1.3 on a
        // pivot at 1 is stored as 0.3. Part numbers are the joint's index plus one, which Posed
        // undoes.
        point = {point.position - m_joints[joint].pivot, joint + 1};
    }
    m_mesh->Append(piece);
}

MeshRenderer& Rig::AddTo(Object& object, const MaterialDef& material) const {
    std::vector<Ref<Object>> parts;
    for (const Joint& joint : m_joints) {
        // The first joint hangs from the object itself and its parent index is ignored; every
        // later one needs a parent that is already in the list.
        Object& parent = parts.empty() ? object : *parts[joint.parent];
        parts.emplace_back(parent.AddChild(joint.name, RestPosition(joint)));
    }
    auto& renderer = object.Add<MeshRenderer>(m_mesh, material);
    renderer.SetParts(std::move(parts));
    return renderer;
}

Mesh Rig::Posed(const AnimClip& clip, float time) const {
    std::vector<Mat4> poses;
    for (const Joint& joint : m_joints) {
        const auto found = std::find_if(clip.parts.begin(), clip.parts.end(),
                                        [&](const PartMotion& motion) { return motion.part == joint.name; });
        const PartMotion motion = found == clip.parts.end() ? PartMotion() : *found;
        // An empty scale track means full size, so it must not be sampled as if it held a value.
        const Mat4 local =
            PoseMatrix(RestPosition(joint) + motion.position.At(time), Euler(motion.rotation.At(time)),
                       motion.scale.IsEmpty() ? Vec3(1) : motion.scale.At(time));
        poses.push_back(poses.empty() ? local : poses[joint.parent] * local);
    }
    Mesh posed = *m_mesh;
    for (Mesh::Point& point : posed.points) point = {poses[point.part - 1] * Vec4(point.position, 1)};
    return posed;
}

// A Part points to the rig it was made from, so `build` must not keep one: the rig is returned by
// value from a local.
const Rig& SharedRig(std::string_view name, const std::function<void(Rig&)>& build) {
    return Shared<Rig>(name, [&] {
        Rig rig;
        build(rig);
        return rig;
    });
}

MeshRenderer& AddShape(Object& object, std::string_view name, const std::function<Shape()>& build,
                       const MaterialDef& material) {
    return object.Add<MeshRenderer>(SharedMesh(name, [&] { return build().ToMesh(); }), material);
}

}  // namespace wl
