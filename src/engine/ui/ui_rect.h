#pragma once

#include "engine/world/math.h"

namespace wl {

/// One of the nine notable points of a box.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for the bottom left to (1, 1) for the top right.
constexpr Vec2 AlignShare(Align align) {
    const int index = static_cast<int>(align);
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

/// An upright rectangle in UI units.
struct UiRect {
    Vec2 min;
    Vec2 max;

    /// The rectangle whose `pivot` point lies at the origin.
    static UiRect Around(const Vec2& size, Align pivot = Align::Center) {
        return {-size * AlignShare(pivot), size * (1.f - AlignShare(pivot))};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 At(const Vec2& share) const { return min + Size() * share; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    UiRect Overlap(const UiRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    UiRect Union(const UiRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

}  // namespace wl
