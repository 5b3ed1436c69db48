#pragma once

#include <optional>

#include "content/models/kit/palette.h"
#include "content/models/kit/rig.h"

/// Body parts and clothes that several creatures share. Of a pair, each gives the right half.
namespace wl {

// Tests for `Shape::Painted` and `Shape::Where`.

inline auto Above(float height) {
    return [height](Vec3 at) { return at.y > height; };
}
inline auto Below(float height) {
    return [height](Vec3 at) { return at.y < height; };
}

struct EyesDef {
    Vec3 near;  ///< The eye sits where a line through this point, along its direction, leaves the skull.
    Vec3 direction{0.45f, 0.2f, 1};
    float radius = 0.07f;
    Color white = Hex(0xfffdf4);
    std::optional<Color> brow;
    float frown = 0;  ///< The brow's slope in degrees: positive is fierce, negative is mild.
};
/// Adds the part "Eyes", which blinks.
void AddEyes(const Part& head, const Shape& skull, const EyesDef& def);

/// A round marking on the surface, where a line through `near` along `outward` leaves it.
Shape Spot(const Shape& surface, const Vec3& near, const Vec3& outward, float radius, const Color& color);
/// A crescent on the front of a skull, with the middle of its upper lip at that height.
Shape Smile(const Shape& skull, float height, float width);
/// Open to the front.
Shape PointedEar(const Vec3& base, const Vec3& tip, float width, const Color& fur, const Color& inside);

/// Straight down from the hip to a round paw.
Shape PawedLeg(const Vec3& hip, float radius, const Color& skin, const Color& paw);
/// Out to an elbow and down to three toes.
Shape SprawledLeg(const Vec3& hip, const Vec3& foot, float radius, const Color& skin);
/// Up to a knee and down to a point.
Shape InsectLeg(const Vec3& hip, const Vec3& foot, float radius, const Color& color);
/// Three claws side by side.
Shape Claws(const Vec3& base, const Vec3& tip, float radius);
/// A clear wing whose outer part has the colour `tint`.
Shape InsectWing(const Vec3& base, const Vec3& tip, float width, const Color& tint);

/// Lies over the back of a body, whose spine runs from `front` to `rear`, down to a golden hem.
Shape Saddlecloth(const Shape& body, const Vec3& front, const Vec3& rear, const Color& color);
/// A roll of cloth or fur around a neck that leans forward by `lean` degrees.
Shape Collar(const Vec3& middle, float radius, float thickness, float lean, const Color& color);

/// A tall tongue and a short one.
Shape Flame(const Vec3& base, const Vec3& tip, float radius);
/// Five petals, open to the sky.
Shape Flower(const Vec3& middle, float radius, const Color& petal);

}  // namespace wl
