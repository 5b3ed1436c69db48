#pragma once

#include <functional>

#include "engine/render/mesh.h"

namespace wl {

/// A piece of a model. Make one with the functions of shapes.h, change it with the methods below, each
/// of which gives a new shape, and put pieces together with `+`:
///
///     const Shape ear = Ball({0.2f, 1, 0}, {0.1f, 0.1f, 0.05f}, kFur, 6);
///     const Shape head = Ball({0, 0.8f, 0}, Vec3(0.3f), kFur).Mottled() + ear.Paired();
///
/// A model stands on y = 0 and faces +z, with its right side toward +x.
class [[nodiscard]] Shape {
public:
    Shape() = default;
    explicit Shape(Mesh mesh) : m_mesh(std::move(mesh)) {}

    const Mesh& ToMesh() const { return m_mesh; }

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return a += b; }

    // Placing

    Shape Moved(const Vec3& offset) const;
    /// By `Euler` angles.
    Shape Turned(const Vec3& angles, const Vec3& pivot = {}) const;
    /// Turns its +z toward the direction.
    Shape Facing(const Vec3& direction) const;
    Shape Scaled(const Vec3& factors, const Vec3& pivot = {}) const;
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    /// Its image on the other side of x = 0.
    Shape Mirrored() const { return Scaled({-1, 1, 1}); }
    /// Itself and that image.
    Shape Paired() const { return *this + Mirrored(); }
    /// `count` copies, evenly around the y axis.
    Shape Around(int count) const;
    /// `count` copies, each one step on from the last.
    Shape Repeated(int count, const Vec3& step) const;

    // Forming

    Shape Warped(const std::function<Vec3(Vec3)>& move) const;
    /// Shifts each point by up to `amount`, the same way every time: rocks, foliage.
    Shape Roughened(float amount, int seed = 0) const;
    /// Drops each point along `direction` until it lies `gap` above the surface: markings, straps.
    Shape DrapedOn(const Shape& surface, const Vec3& direction, float gap = 0.012f) const;
    /// Only the faces whose middle passes the test; the others would be hidden or are cut away.
    Shape Where(const std::function<bool(Vec3)>& test) const;
    /// Also seen from inside.
    Shape TwoSided() const;

    /// Where a line from `origin` along `direction` first meets the shape; `origin` when it misses.
    Vec3 Hit(const Vec3& origin, const Vec3& direction) const;

    // Colouring

    Shape Painted(const Color& color) const;
    /// Only the faces whose middle passes the test: a belly, stripes.
    Shape Painted(const Color& color, const std::function<bool(Vec3)>& test) const;
    /// Gives each corner the colour, and alpha, for its position.
    Shape Blended(const std::function<Color(Vec3)>& colorAt) const;
    /// Blends from one colour at its lowest point to another at its highest.
    Shape Graded(const Color& bottom, const Color& top) const;
    /// Makes each face a little lighter or darker.
    Shape Mottled(float amount = 0.05f) const;
    /// From 0, shaded by the light, to 1, always at its full colour: eyes, embers, crystals.
    Shape Glowing(float glow = 1) const;
    /// Gives each corner the texture position for its own.
    Shape Mapped(const std::function<Vec2(Vec3)>& uvAt) const;

private:
    template <class Change>
    Shape WithFaces(Change change) const;
    Vec3 Corner(const Mesh::Face& face, std::size_t corner) const;
    Vec3 Middle(const Mesh::Face& face) const;

    Mesh m_mesh;
};

/// The colour with red, green and blue multiplied: below 1 is darker.
inline Color Shaded(const Color& color, float factor) { return {Vec3(color) * factor, color.a}; }

/// From -1 to 1, looking random but fixed by the position and the seed.
float Scatter(const Vec3& position, int seed = 0);

}  // namespace wl
