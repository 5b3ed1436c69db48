#pragma once

#include <optional>
#include <vector>

#include "content/models/kit/shape.h"

/// The basic shapes. A round one costs about 2 x `sides` triangles for each of its bands.
namespace wl {

/// One cross-section of a loft.
struct Section {
    /// Half the width and half the other thickness: `0.2f` or `{0.3f, 0.1f}`. 0 is a tip.
    struct Radii : Vec2 {
        Radii(float radius) : Vec2(radius) {}
        Radii(float across, float other) : Vec2(across, other) {}
    };

    Vec3 middle;
    Radii radii;
    std::optional<Color> color = {};  ///< Of the skin from here on: rings, a tail's tip.
};

/// A closed skin over sections that stand square to the path through them: bodies, necks, tails.
Shape Loft(const std::vector<Section>& sections, const Color& color, int sides = 8);
/// The same along a smooth curve through the sections, with `steps` bands from each to the next.
Shape SmoothLoft(const std::vector<Section>& sections, const Color& color, int sides = 6, int steps = 2);
/// Spins a profile of (radius, height) about the y axis, open at the ends. The outside is to the right of
/// the profile: run it upward for a wall, inward for a lid.
Shape Lathe(const std::vector<Vec2>& profile, const Color& color, int sides = 8);

Shape Ball(const Vec3& middle, const Vec3& radii, const Color& color, int sides = 8);
/// The upper half of a ball, closed below: caps, pads, mounds.
Shape Dome(const Vec3& base, const Vec3& radii, const Color& color, int sides = 8);
/// A dome of raised plates with darker seams and a lip.
Shape Shell(const Vec3& base, const Vec3& radii, const Color& plate, const Color& seam, int sides = 8);
/// With `bevel` its edges are cut.
Shape Box(const Vec3& middle, const Vec3& size, const Color& color, float bevel = 0);
/// A ring of square section, lying level: collars, bands, rims.
Shape Hoop(const Vec3& middle, float radius, float thickness, const Color& color, int sides = 8);

/// Tapered, with flat ends.
Shape Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, const Color& color,
          int sides = 6);
/// Tapered, with rounded ends.
Shape Limb(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, const Color& color,
           int sides = 6);
/// Teeth, claws, thorns.
Shape Spike(const Vec3& base, const Vec3& tip, float radius, const Color& color, int sides = 4);
/// A spike that curves through `bend`.
Shape Horn(const Vec3& base, const Vec3& bend, const Vec3& tip, float radius, const Color& color,
           int sides = 5);

/// A thin plate, thickest in the middle, from which all of its outline must be in sight: fins, leaves.
Shape Blade(const std::vector<Vec3>& outline, float thickness, const Color& color);
/// A pointed oval blade that lies level: a feather, a petal, an insect's wing.
Shape Feather(const Vec3& base, const Vec3& tip, float width, const Color& color);
/// Feathers from the shoulder to each tip, the longest in front, under a layer of shorter ones.
Shape FeatheredWing(const Vec3& shoulder, const std::vector<Vec3>& tips, float width, const Color& inner,
                    const Color& outer);
/// Skin between bones that run from the shoulder to each tip.
Shape WebbedWing(const Vec3& shoulder, const std::vector<Vec3>& tips, const Color& skin, const Color& bone);

/// A surface through rows of equally many points. It is seen from the side where the rows run to the
/// right and follow each other downward, as lines of text do: capes, flags, markings.
Shape Sheet(const std::vector<std::vector<Vec3>>& rows, const Color& color);
/// Ground from the corner `min` to `max` (x and z), in that many cells.
Shape Terrain(Vec2 min, Vec2 max, glm::ivec2 cells, const std::function<float(Vec2)>& heightAt,
              const Color& color);

struct EyeDef {
    Vec3 position;  ///< On the skin; `Shape::Hit` finds it.
    Vec3 direction = kForward;
    float radius = 0.07f;
    Color white = Hex(0xfffdf4);
    Color pupil = Hex(0x1b1620);
    float pupilSize = 0.72f;  ///< As a share of the radius.
};
/// A right eye with a glint.
Shape Eye(const EyeDef& def);

}  // namespace wl
