#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/models/kit/shape.h"
#include "engine/render/material.h"

namespace wl {

struct AnimClip;
class MeshRenderer;
class Object;
class Rig;

/// A part of a rig under construction, or a left and right pair of them. Every position is given in the
/// space of the whole model, and a pair is described by its right half.
class Part {
public:
    /// A part that hangs on this one and turns about `pivot`. On a pair it is a pair too.
    Part Child(std::string_view name, const Vec3& pivot, const Shape& shape = {}) const;
    /// Two mirrored parts, named with "R" and "L" at the end.
    Part Pair(std::string_view name, const Vec3& pivot, const Shape& shape = {}) const;
    /// One half of a pair, for what only one hand holds.
    Part Right() const { return {*m_rig, m_right, m_right}; }
    Part Left() const { return {*m_rig, m_left, m_left}; }

    Part Add(const Shape& shape) const;
    /// A named point that moves with this part.
    void Point(std::string_view name, const Vec3& position) const { Right().Child(name, position); }

private:
    friend class Rig;
    Part(Rig& rig, int right, int left) : m_rig(&rig), m_right(right), m_left(left) {}

    Rig* m_rig;
    int m_right;
    int m_left;
};

/// A model as a tree of named rigid parts over one mesh.
///
///     Part body = rig.Base().Child("Body", {0, 0.4f, 0}, Ball(...));
///     body.Pair("Wing", {0.2f, 0.5f, 0}, FeatheredWing(...));
class Rig {
public:
    /// The part "Base" at the origin, on which all others hang.
    Part Base() { return {*this, 0, 0}; }

    /// Gives the object the model's renderer, and a descendant for each part. The rig is finished then.
    MeshRenderer& AddTo(Object& object, const MaterialDef& material = {}) const;
    /// The model as a plain mesh at that moment of a clip.
    Mesh Posed(const AnimClip& clip, float time) const;

    const Mesh& GetMesh() const { return *m_mesh; }
    /// The height of its highest point at rest.
    float Height() const { return m_height; }

private:
    friend class Part;

    struct Joint {
        std::string name;
        int parent;
        Vec3 pivot;
    };

    int AddJoint(std::string name, int parent, const Vec3& pivot);
    void AddShape(int joint, const Shape& shape);
    Vec3 RestPosition(const Joint& joint) const { return joint.pivot - m_joints[joint.parent].pivot; }

    std::vector<Joint> m_joints{{"Base", 0, {}}};
    std::shared_ptr<Mesh> m_mesh = std::make_shared<Mesh>();
    float m_height = 0;
};

/// The rig kept under that name for as long as the engine runs; `build` runs the first time.
const Rig& SharedRig(std::string_view name, const std::function<void(Rig&)>& build);

/// Shows a shape without moving parts on the object. It is built once for each name.
MeshRenderer& AddShape(Object& object, std::string_view name, const std::function<Shape()>& build,
                       const MaterialDef& material = {});

}  // namespace wl
