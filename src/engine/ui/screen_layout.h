#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"

namespace wl {

/// Keeps the object at a point of the window's true border, given that its parent is at the screen's middle.
/// It owns the object's local position, so tween a child or the parent instead.
class ScreenAnchor : public Component {
public:
    explicit ScreenAnchor(Align point, const Vec2& offset = {}) : m_point(point), m_offset(offset) {}

private:
    void OnAttach() override { Place(); }
    void OnLateFrame() override { Place(); }
    void Place();

    Align m_point;
    Vec2 m_offset;
};

enum class Cover {
    Stretch,  ///< The whole window, however the parents are moved or scaled: a dim.
    Crop,     ///< The same, keeping the widget's shape and losing what sticks out: a background.
    Width,    ///< Only the width follows the window's: a top bar.
    Height,
};

/// Sizes the object's widget, which must be added first, to the window.
class ScreenCover : public Component {
public:
    explicit ScreenCover(Cover cover = Cover::Stretch) : m_cover(cover) {}

    Cover Kind() const { return m_cover; }
    /// Whether one that stretches its widget over the whole window has been fitted in this frame's late
    /// stage, as one does each frame while it runs.
    static bool AnyStretchedThisFrame();

private:
    void OnAttach() override;
    void OnLateFrame() override { Fit(); }
    void Fit();

    Cover m_cover;
    Vec2 m_shape;
};

}  // namespace wl
