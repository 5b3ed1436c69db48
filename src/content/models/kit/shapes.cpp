/*
 * Builds the basic shapes by weaving rows of points into triangles. Weaver is the shared core:
 * Loft feeds it rows along a path, Lathe rows around the y axis, and Sheet rows as given, while
 * other shapes call these with chosen sections, profiles or outlines. A row whose points all
 * coincide closes a shape with a tip or a lid. The order of the points in a row, and of the rows,
 * decides which side is seen. Ball, Dome and Shell are made around the origin, then scaled, then
 * moved, because scaling works about the origin.
 */
#include "content/models/kit/shapes.h"

#include <algorithm>
#include <cmath>

namespace wl {
namespace {

using Row = std::vector<Vec3>;

/// Joins rows of points with triangles. Points that coincide are kept once and make no face.
class Weaver {
public:
    // Weaves the row to the one before it; the first row makes no faces. Faces take the colour
    // given with the later row, so that of the first row goes unused. Where rows differ in length,
    // the surplus points get no faces.
    void AddRow(const Row& row, const Color& color) {
        std::vector<std::uint32_t> points;
        // The search for coinciding points starts at this row, so a closed row meets its own
        // start, but two rows never share a point.
        const std::size_t first = m_mesh.points.size();
        for (const Vec3& position : row) points.push_back(PointAt(position, first));
        for (std::size_t i = 1; i < std::min(points.size(), m_lastRow.size()); ++i) {
            // The two triangles of a quad share a diagonal. Where one row has shrunk to a single
            // point, one of them has a doubled corner and is dropped, which leaves a fan.
            AddFace({m_lastRow[i - 1], m_lastRow[i], points[i]}, color);
            AddFace({m_lastRow[i - 1], points[i], points[i - 1]}, color);
        }
        m_lastRow = std::move(points);
    }

    // Moves the mesh out, so the weaver is spent afterwards.
    Shape Finish() { return Shape(std::move(m_mesh)); }

private:
    std::uint32_t PointAt(const Vec3& position, std::size_t searchFrom) {
        std::size_t point = searchFrom;
        while (point < m_mesh.points.size() && Distance(m_mesh.points[point].position, position) > 1e-5f)
            ++point;
        if (point == m_mesh.points.size()) m_mesh.points.push_back({position});
        return static_cast<std::uint32_t>(point);
    }

    void AddFace(const std::array<std::uint32_t, 3>& points, const Color& color) {
        if (points[0] == points[1] || points[1] == points[2] || points[2] == points[0]) return;
        m_mesh.faces.push_back({points, {color, color, color}});
    }

    Mesh m_mesh;
    std::vector<std::uint32_t> m_lastRow;
};

/// A closed row, symmetric about `other`, with a flat side there.
Row Circle(const Vec3& middle, const Vec3& across, const Vec3& other, int sides) {
    Row row;
    for (int i = 0; i <= sides; ++i) {
        // The half step turns a flat side toward `other`: 4 sides start at 45 degrees. The
        // remainder makes the last point equal to the first, so the row has `sides` + 1 entries.
        const float angle = 2 * kPi * (static_cast<float>(i % sides) + 0.5f) / static_cast<float>(sides);
        row.push_back(middle - across * std::sin(angle) + other * std::cos(angle));
    }
    return row;
}

/// A profile along a unit circle, from one latitude up to another.
std::vector<Vec2> Arc(float fromDegrees, float toDegrees, int bands) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = glm::radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / bands));
        // At 90 degrees the cosine is only nearly 0, but the tolerance in PointAt still merges
        // that row into one pole.
        profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    return profile;
}

// Looks from the neighbour before to the one after, so a section at a bend leans between both
// directions; at the ends the section itself stands in for the absent one. The two places must
// differ, or there is nothing to normalise.
Vec3 PathDirection(const std::vector<Section>& sections, std::size_t at) {
    const Vec3 before = sections[at == 0 ? 0 : at - 1].middle;
    const Vec3 after = sections[std::min(at + 1, sections.size() - 1)].middle;
    return glm::normalize(after - before);
}

/// A Catmull-Rom spline between `b` and `c`.
Vec3 Spline(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    // Gives `b` at 0 and `c` at 1. The outer points only shape the slope, so that successive
    // stretches join smoothly.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

Vec3 MeanOf(const Row& points) {
    Vec3 sum;
    for (const Vec3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

// The repeated first point gives the side from the last point back to the start its faces.
Row Closed(Row outline) {
    outline.push_back(outline.front());
    return outline;
}

/// A level rectangle with cut corners, as a closed row.
Row Octagon(const Vec3& half, float cut) {
    // With a cut of 0 the corners coincide in pairs, yet the row keeps nine entries and can be
    // woven to one that is cut. `half.y` is the height itself and may be negative.
    const float x = half.x;
    const float y = half.y;
    const float z = half.z;
    return Closed({{x, y, z - cut},
                   {x, y, cut - z},
                   {x - cut, y, -z},
                   {cut - x, y, -z},
                   {-x, y, cut - z},
                   {-x, y, z - cut},
                   {cut - x, y, z},
                   {x - cut, y, z}});
}

}  // namespace

Shape Loft(const std::vector<Section>& sections, const Color& color, int sides) {
    Weaver weaver;
    Color skin = sections.front().color.value_or(color);
    // On a path almost along x, next to nothing of kRight would remain once its part along the
    // path is taken off.
    Vec3 across = std::abs(PathDirection(sections, 0).x) > 0.9f ? kForward : kRight;
    // A first section with some width gets a lid from its middle; one of radius 0 is already a
    // tip.
    if (sections.front().radii.x > 0) weaver.AddRow(Row(sides + 1, sections.front().middle), skin);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Carried on from the section before, so that the skin does not twist.
        const Vec3 along = PathDirection(sections, i);
        across = glm::normalize(across - along * glm::dot(across, along));
        const Section& section = sections[i];
        weaver.AddRow(Circle(section.middle, across * section.radii.x,
                             glm::cross(along, across) * section.radii.y, sides),
                      skin);
        // Set after the row, because a band is coloured by its later row. A section's colour thus
        // begins at that section and lasts until another one sets its own.
        skin = section.color.value_or(skin);
    }
    if (sections.back().radii.x > 0) weaver.AddRow(Row(sides + 1, sections.back().middle), skin);
    return weaver.Finish();
}

Shape SmoothLoft(const std::vector<Section>& sections, const Color& color, int sides, int steps) {
    std::vector<Section> fine;
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        const Section& from = sections[i];
        const Section& to = sections[i + 1];
        // At an end, the absent neighbour is placed straight on beyond it: with the ends of the
        // stretch at 0 and 2, it is at -2.
        const Vec3 before = i > 0 ? sections[i - 1].middle : 2.f * from.middle - to.middle;
        const Vec3 after = i + 2 < sections.size() ? sections[i + 2].middle : 2.f * to.middle - from.middle;
        for (int step = 0; step < steps; ++step) {
            // The share stops short of 1, where the next stretch begins, so the last section is
            // added after the loop. 3 sections with 2 steps become 5.
            const float share = static_cast<float>(step) / steps;
            const Vec2 radii = Lerp<Vec2>(from.radii, to.radii, share);
            fine.push_back(
                {Spline(before, from.middle, to.middle, after, share), {radii.x, radii.y}, from.color});
        }
    }
    fine.push_back(sections.back());
    return Loft(fine, color, sides);
}

Shape Lathe(const std::vector<Vec2>& profile, const Color& color, int sides) {
    Weaver weaver;
    for (const Vec2& point : profile) {
        // The negative `across` sets the direction of the rows, and so puts the outside to the
        // right of the profile.
        weaver.AddRow(Circle(kUp * point.y, -kRight * point.x, kForward * point.x, sides), color);
    }
    return weaver.Finish();
}

Shape Ball(const Vec3& middle, const Vec3& radii, const Color& color, int sides) {
    return Lathe(Arc(-90, 90, sides / 2 + 1), color, sides).Scaled(radii).Moved(middle);
}

Shape Dome(const Vec3& base, const Vec3& radii, const Color& color, int sides) {
    std::vector<Vec2> profile = Arc(0, 90, std::max(2, (sides + 1) / 3));
    // From the centre the profile first runs outward, which makes a floor that faces down.
    profile.insert(profile.begin(), Vec2(0));
    return Lathe(profile, color, sides).Scaled(radii).Moved(base);
}

Shape Shell(const Vec3& base, const Vec3& radii, const Color& plate, const Color& seam, int sides) {
    const auto plateOn = [&](const Row& outline) {
        const Vec3 middle = MeanOf(outline);
        Row top;
        // Draws the corner a quarter of the way to the middle, then lifts it away from the origin,
        // around which the shell is built at a radius of about 1.
        for (const Vec3& corner : outline) top.push_back(Lerp(corner, middle, 0.25f) * 1.07f);
        Weaver weaver;
        weaver.AddRow(Closed(outline), seam);
        weaver.AddRow(Closed(top), seam);
        // The plate rises to a low peak: the crown lies at a height of 0.8, its raised rim at
        // 0.856 and its peak at 0.912.
        weaver.AddRow(Row(top.size() + 1, middle * 1.14f), plate);
        return weaver.Finish();
    };
    const Row foot = Circle({}, -kRight * 0.94f, kForward * 0.94f, sides);
    Row crown = Circle(kUp * 0.8f, -kRight * 0.55f, kForward * 0.55f, sides);
    const Shape sidePlates = plateOn({foot[0], foot[1], crown[1], crown[0]}).Around(sides);
    // plateOn closes the outline itself, and a corner counted twice would pull its mean off
    // centre.
    crown.pop_back();
    // Runs outward below, then up and in, so it closes the underside and covers the feet of the
    // plates.
    const Shape lip = Lathe({{0, -0.1f}, {1.08f, -0.06f}, {0.9f, 0.08f}}, seam, sides);
    return (sidePlates + plateOn(crown) + lip).Scaled(radii).Moved(base);
}

Shape Box(const Vec3& middle, const Vec3& size, const Color& color, float bevel) {
    const Vec3 half = size / 2.f;
    // A side of 2 with a bevel of 0.2 gives 1 and 0.8: the flat faces end at 0.8 and slanted bands
    // bridge the rest. A bevel above half the smallest side would make `inner` negative and cross
    // the rows.
    const Vec3 inner = half - bevel;
    Weaver weaver;
    // Nine equal points match the nine of an Octagon and make the floor a fan.
    weaver.AddRow(Row(9, -kUp * half.y), color);
    weaver.AddRow(Octagon({inner.x, -half.y, inner.z}, 0), color);
    if (bevel > 0) {
        weaver.AddRow(Octagon({half.x, -inner.y, half.z}, bevel), color);
        weaver.AddRow(Octagon({half.x, inner.y, half.z}, bevel), color);
    }
    weaver.AddRow(Octagon({inner.x, half.y, inner.z}, 0), color);
    weaver.AddRow(Row(9, kUp * half.y), color);
    return weaver.Finish().Moved(middle);
}

Shape Hoop(const Vec3& middle, float radius, float thickness, const Color& color, int sides) {
    const float half = thickness / 2;
    const float inner = radius - half;
    const float outer = radius + half;
    // Out below, up outside, in above and down inside: so each wall faces away from the ring's
    // core, and the repeated first point closes it.
    return Lathe({{inner, -half}, {outer, -half}, {outer, half}, {inner, half}, {inner, -half}}, color, sides)
        .Moved(middle);
}

Shape Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, const Color& color, int sides) {
    return Loft({{from, fromRadius}, {to, toRadius}}, color, sides);
}

Shape Limb(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, const Color& color,
           int sides) {
    // With a radius of 0.1 an end reaches 0.07 further and narrows to 0.06, so the limb is longer
    // than the line it is given. Both radii must be above 0, as a cap without length leaves Loft
    // no direction.
    const Vec3 cap = glm::normalize(to - from) * 0.7f;
    return Loft({{from - cap * fromRadius, fromRadius * 0.6f},
                 {from, fromRadius},
                 {to, toRadius},
                 {to + cap * toRadius, toRadius * 0.6f}},
                color, sides);
}

Shape Spike(const Vec3& base, const Vec3& tip, float radius, const Color& color, int sides) {
    return Rod(base, tip, radius, 0, color, sides);
}

Shape Horn(const Vec3& base, const Vec3& bend, const Vec3& tip, float radius, const Color& color, int sides) {
    return SmoothLoft({{base, radius}, {bend, radius * 0.7f}, {tip, 0.f}}, color, sides);
}

Shape Blade(const std::vector<Vec3>& outline, float thickness, const Color& color) {
    const Vec3 middle = MeanOf(outline);
    const Row edge = Closed(outline);
    Vec3 area;
    // The sum stands square to the outline, or to its average plane if it is not flat. An outline
    // run the other way reverses both this and the winding, so the outside still shows.
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += glm::cross(edge[i] - middle, edge[i + 1] - middle);
    const Vec3 bulge = glm::normalize(area) * thickness / 2.f;
    return Sheet({Row(edge.size(), middle - bulge), edge, Row(edge.size(), middle + bulge)}, color);
}

Shape Feather(const Vec3& base, const Vec3& tip, float width, const Color& color) {
    const float length = Distance(base, tip);
    const float half = width / 2;
    const Row outline{{},
                      {half, 0, length * 0.5f},
                      {half * 0.8f, 0, length * 0.85f},
                      {0, 0, length},
                      {-half * 0.8f, 0, length * 0.85f},
                      {-half, 0, length * 0.5f}};
    // The outline lies along +z from the origin because Facing turns +z about that point; moving
    // it first would swing the base away.
    return Blade(outline, width * 0.2f, color).Facing(tip - base).Moved(base);
}

Shape FeatheredWing(const Vec3& shoulder, const std::vector<Vec3>& tips, float width, const Color& inner,
                    const Color& outer) {
    Shape wing;
    Row coverts{shoulder};
    for (const Vec3& tip : tips) {
        // `coverts` already holds the shoulder, so the first feather has the full colour, the
        // second 0.9 of it, and so on in turn.
        wing += Feather(shoulder, tip, width, Shaded(outer, coverts.size() % 2 == 0 ? 0.9f : 1));
        // The raised points put the short layer over the feathers. Its Blade needs at least two
        // tips, not in line with the shoulder.
        coverts.push_back(Lerp(shoulder, tip, 0.62f) + kUp * width * 0.12f);
    }
    return wing + Blade(coverts, width * 0.45f, inner);
}

Shape WebbedWing(const Vec3& shoulder, const std::vector<Vec3>& tips, const Color& skin, const Color& bone) {
    Shape bones;
    Row edge;
    for (const Vec3& tip : tips) {
        // Runs before the new tip is added, while `edge.back()` is still the previous one. It
        // draws the skin in between two bones, to 0.78 of the way out; 3 tips give 5 edge points.
        if (!edge.empty()) edge.push_back(Lerp(shoulder, (edge.back() + tip) / 2.f, 0.78f));
        edge.push_back(tip);
        bones += Spike(shoulder, tip + (tip - shoulder) * 0.08f, Distance(shoulder, tip) * 0.06f, bone, 3);
    }
    // Only the skin is doubled, since it is a single layer; the bones are closed.
    return bones + Sheet({Row(edge.size(), shoulder), edge}, skin).TwoSided();
}

Shape Sheet(const std::vector<std::vector<Vec3>>& rows, const Color& color) {
    Weaver weaver;
    for (const Row& row : rows) weaver.AddRow(row, color);
    return weaver.Finish();
}

Shape Terrain(Vec2 min, Vec2 max, glm::ivec2 cells, const std::function<float(Vec2)>& heightAt,
              const Color& color) {
    std::vector<Row> rows;
    // The row of greatest z comes first, so that the ground is seen from above.
    for (int z = cells.y; z >= 0; --z) {
        Row& row = rows.emplace_back();
        for (int x = 0; x <= cells.x; ++x) {
            // The share runs from 0 to 1, so the outer points lie on `min` and `max`. There must
            // be at least one cell each way.
            const Vec2 place = glm::mix(min, max, Vec2(x, z) / Vec2(cells));
            row.emplace_back(place.x, heightAt(place), place.y);
        }
    }
    return Sheet(rows, color);
}

Shape Eye(const EyeDef& def) {
    // Built lying on its back with a radius of 1, so that +z here ends up pointing down.
    const Shape white = Lathe({{1, -0.3f}, {0.85f, 0.25f}, {0, 0.45f}}, def.white).Glowing(0.6f);
    // The pupil peaks at 0.56, above the white's 0.45, and the glint starts at that height, so
    // neither is buried. The shift toward -x brings a right eye's pupil nearer the middle of the
    // face.
    const Shape pupil = Lathe({{def.pupilSize, 0.38f}, {0, 0.56f}}, def.pupil).Moved({-0.12f, 0, 0});
    const Shape glint = Lathe({{0.3f, 0.56f}, {0, 0.6f}}, kWhite, 4).Moved({0.05f, 0, -0.24f}).Glowing();
    // The first turn brings the front of the eye to +z, as Facing expects. Moving comes last
    // because the other steps work about the origin.
    return (white + pupil + glint)
        .Turned({90, 0, 0})
        .Scaled(def.radius)
        .Facing(def.direction)
        .Moved(def.position);
}

}  // namespace wl
