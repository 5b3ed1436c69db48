#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/world/component.h"

namespace wl {

class MeshEffect;

/// Draws a mesh at its object. Disable it to hide the mesh.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, const MaterialDef& material = {});

    const MeshPtr& GetMesh() const { return m_mesh; }
    void SetMesh(MeshPtr mesh) { m_mesh = std::move(mesh); }
    Material& GetMaterial() { return m_material; }

    /// Promises that nothing of the mesh is further than this from its object, so that a camera that
    /// looks elsewhere can skip it. Without the promise it is always drawn.
    void SetReach(float radius) { m_reach = radius; }
    const std::optional<float>& Reach() const { return m_reach; }

    /// The objects that carry the mesh's parts 1, 2 and so on. A part whose object is switched off or
    /// gone is not drawn.
    void SetParts(std::vector<Ref<Object>> parts) { m_parts = std::move(parts); }
    /// Whether the mesh has moving parts.
    bool IsRigged() const { return !m_parts.empty(); }

    /// Fills `result` with a plain mesh that, at this object's position and rotation and a scale of 1,
    /// looks as this one does now.
    void BakePose(Mesh& result) const;

    /// Where the mesh's points are in the world now; those of hidden parts are not finite.
    void WorldPoints(std::vector<Vec3>& result) const;
    /// The same, with `poses` as room for the parts' poses, for a caller that asks again and again.
    void WorldPoints(std::vector<Vec3>& result, std::vector<Mat4>& poses) const;
    /// The material as it is drawn now, with the mesh effects that are bound to this renderer.
    MaterialDef Appearance() const;

private:
    friend class MeshEffect;
    void OnAttach() override;

    MeshPtr m_mesh;
    Material m_material;
    std::optional<float> m_reach;
    std::vector<Ref<Object>> m_parts;
    std::vector<Ref<MeshEffect>> m_effects;
};

}  // namespace wl
