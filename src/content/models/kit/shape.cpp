/*
 * Makes new pieces of mesh out of old ones: the placing, forming and colouring methods leave their
 * own shape as it was and return a changed one. Changes of position go through Warped, which
 * visits the stored points, and changes of colour, glow, texture or winding go through WithFaces,
 * which visits the triangles. The order of calls matters wherever a result hangs on the position,
 * as it does with Scatter, Graded and turns about the origin.
 */
#include "content/models/kit/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wl {
namespace {

// Reverses the winding, so that the face is seen from its other side. Colours and texture
// positions are swapped too, to stay with their corners.
void Flip(Mesh::Face& face) {
    std::swap(face.points[1], face.points[2]);
    std::swap(face.colors[1], face.colors[2]);
    std::swap(face.uvs[1], face.uvs[2]);
}

constexpr float kMiss = std::numeric_limits<float>::infinity();

/// How far along the ray the triangle lies.
float DistanceAlong(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // The length of `normal` cancels out here. A ray parallel to the triangle gives infinity or
    // NaN, and both end as kMiss.
    const float distance = glm::dot(a - ray.origin, normal) / glm::dot(ray.direction, normal);
    const Vec3 point = ray.origin + ray.direction * distance;
    const auto isInside = [&](const Vec3& from, const Vec3& to) {
        // Divided by the squared normal, the left side is a share from 0 to 1 within the triangle,
        // so the tolerance is a ten-thousandth of that at any size. It keeps a ray through a
        // shared edge from slipping between the two faces.
        return glm::dot(glm::cross(to - from, point - from), normal) >= -1e-4f * glm::dot(normal, normal);
    };
    return distance >= 0 && isInside(a, b) && isInside(b, c) && isInside(c, a) ? distance : kMiss;
}

}  // namespace

float Scatter(const Vec3& position, int seed) {
    auto hash = static_cast<std::uint32_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to steps of 1/509 hides most tiny differences, so points that coincide scatter
        // alike.
        hash = (hash ^ static_cast<std::uint32_t>(std::lround(position[axis] * 509))) * 2654435761u + 12345;
        hash ^= hash >> 15;
    }
    // The upper 24 bits fit a float exactly: 0 gives -1, 8388608 gives 0, and the largest value
    // stays just below 1.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

template <class Change>
Shape Shape::WithFaces(Change change) const {
    Shape changed = *this;
    for (Mesh::Face& face : changed.m_mesh.faces) change(face);
    return changed;
}

Vec3 Shape::Corner(const Mesh::Face& face, std::size_t corner) const {
    return m_mesh.points[face.points[corner]].position;
}

// The middle of the longest edge is the same for both halves of a quad, so they are treated alike.
Vec3 Shape::Middle(const Mesh::Face& face) const {
    Vec3 middle;
    // Less than any length, so the first edge is taken even in a face without size.
    float longest = -1;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 from = Corner(face, i);
        const Vec3 to = Corner(face, (i + 1) % 3);
        if (Distance(from, to) <= longest) continue;
        longest = Distance(from, to);
        middle = (from + to) / 2.f;
    }
    return middle;
}

Shape& Shape::operator+=(const Shape& other) {
    m_mesh.Append(other.m_mesh);
    return *this;
}

Shape Shape::Moved(const Vec3& offset) const {
    return Warped([&](Vec3 point) { return point + offset; });
}

Shape Shape::Turned(const Vec3& angles, const Vec3& pivot) const {
    return Warped([&, turn = Euler(angles)](Vec3 point) { return pivot + turn * (point - pivot); });
}

// Turns about the origin, so it belongs before Moved.
Shape Shape::Facing(const Vec3& direction) const {
    return Warped([turn = LookRotation(direction)](Vec3 point) { return turn * point; });
}

Shape Shape::Scaled(const Vec3& factors, const Vec3& pivot) const {
    const Shape scaled = Warped([&](Vec3 point) { return pivot + factors * (point - pivot); });
    // An odd number of negative factors mirrors the shape and would leave it inside out. {-1, 1,
    // 1} multiplies to -1 and is flipped; {-1, -1, 1} gives 1, a half turn, and is not.
    return factors.x * factors.y * factors.z < 0 ? scaled.WithFaces(Flip) : scaled;
}

Shape Shape::Around(int count) const {
    Shape all;
    // The first copy is not turned: a count of 4 gives 0, 90, 180 and 270 degrees, and 0 gives an
    // empty shape.
    for (int i = 0; i < count; ++i) all += Turned({0, 360.f * i / count, 0});
    return all;
}

Shape Shape::Repeated(int count, const Vec3& step) const {
    Shape all;
    for (int i = 0; i < count; ++i) all += Moved(step * static_cast<float>(i));
    return all;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
    Shape warped = *this;
    for (Mesh::Point& point : warped.m_mesh.points) point.position = move(point.position);
    return warped;
}

Shape Shape::Roughened(float amount, int seed) const {
    return Warped([&](Vec3 point) {
        // Seed 0 uses 0 to 2 and seed 1 uses 3 to 5, so the axes stray independently and
        // neighbouring seeds share no pattern.
        return point + amount * Vec3(Scatter(point, seed * 3), Scatter(point, seed * 3 + 1),
                                     Scatter(point, seed * 3 + 2));
    });
}

Shape Shape::DrapedOn(const Shape& surface, const Vec3& direction, float gap) const {
    // A point whose line misses the surface comes back unchanged from Hit, but is still shifted by
    // the gap.
    return Warped(
        [&](Vec3 point) { return surface.Hit(point, direction) - glm::normalize(direction) * gap; });
}

Shape Shape::Where(const std::function<bool(Vec3)>& test) const {
    Shape kept = *this;
    // The points of dropped faces stay in the mesh, so a later Graded still counts their heights.
    std::erase_if(kept.m_mesh.faces, [&](const Mesh::Face& face) { return !test(Middle(face)); });
    return kept;
}

Shape Shape::TwoSided() const { return *this + WithFaces(Flip); }

Vec3 Shape::Hit(const Vec3& origin, const Vec3& direction) const {
    // Faces count from both sides, and a miss looks the same to the caller as a hit at the origin
    // itself.
    float nearest = kMiss;
    for (const Mesh::Face& face : m_mesh.faces) {
        nearest = std::min(
            nearest, DistanceAlong({origin, direction}, Corner(face, 0), Corner(face, 1), Corner(face, 2)));
    }
    return nearest == kMiss ? origin : origin + direction * nearest;
}

Shape Shape::Painted(const Color& color) const {
    return WithFaces([&](Mesh::Face& face) { face.colors.fill(color); });
}

Shape Shape::Painted(const Color& color, const std::function<bool(Vec3)>& test) const {
    return WithFaces([&](Mesh::Face& face) {
        if (test(Middle(face))) face.colors.fill(color);
    });
}

Shape Shape::Blended(const std::function<Color(Vec3)>& colorAt) const {
    return WithFaces([&](Mesh::Face& face) {
        for (std::size_t i = 0; i < 3; ++i) face.colors[i] = colorAt(Corner(face, i));
    });
}

Shape Shape::Graded(const Color& bottom, const Color& top) const {
    float low = kMiss;
    float high = -kMiss;
    for (const Mesh::Point& point : m_mesh.points) {
        low = std::min(low, point.position.y);
        high = std::max(high, point.position.y);
    }
    // With heights from 1 to 3, a point at 2 gets an even mix. The lower bound on the divisor
    // spares a flat shape from dividing 0 by 0; it takes the bottom colour.
    return Blended(
        [&](Vec3 point) { return Lerp(bottom, top, (point.y - low) / std::max(high - low, 1e-6f)); });
}

Shape Shape::Mottled(float amount) const {
    return WithFaces([&](Mesh::Face& face) {
        // One factor serves all three corners, between 0.95 and 1.05 for an amount of 0.05. Moving
        // the shape beforehand changes the pattern.
        const float factor = 1 + amount * Scatter(Corner(face, 0) + Corner(face, 1) + Corner(face, 2));
        for (Color& color : face.colors) color = Shaded(color, factor);
    });
}

Shape Shape::Glowing(float glow) const {
    return WithFaces([&](Mesh::Face& face) { face.glow = glow; });
}

Shape Shape::Mapped(const std::function<Vec2(Vec3)>& uvAt) const {
    return WithFaces([&](Mesh::Face& face) {
        for (std::size_t i = 0; i < 3; ++i) face.uvs[i] = uvAt(Corner(face, i));
    });
}

}  // namespace wl
