/*
 * Joins meshes and keeps built ones under a name.
 */
#include "engine/render/mesh.h"

#include "engine/world/shared.h"

namespace wl {

void Mesh::Append(const Mesh& other) {
    // A vector cannot insert a range of its own elements, so a mesh appended to itself is copied
    // first.
    if (&other == this) return Append(Mesh(other));
    // After 4 existing points, the face 0, 1, 2 becomes 4, 5, 6.
    const auto first = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    for (Face face : other.faces) {
        for (std::uint32_t& point : face.points) point += first;
        faces.push_back(face);
    }
}

MeshPtr SharedMesh(std::string_view name, const std::function<Mesh()>& build) {
    return Shared<MeshPtr>(name, [&] { return std::make_shared<Mesh>(build()); });
}

}  // namespace wl
