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
///
/// One that stretches it over the window, on an object that takes the taps, is a dim when its widget is
/// nearly half opaque or more: what lies beneath it can neither be tapped nor seen well.
class ScreenCover : public Component {
public:
    static constexpr float kLeastDimAlpha = 0.45f;

    explicit ScreenCover(Cover cover = Cover::Stretch) : m_cover(cover) {}

    /// Whether it is a dim by its own widget; the widgets above it may fade it further.
    bool IsDim() const;
    /// Whether one that is a dim has been fitted in this frame's late stage, as each is in every frame while
    /// it runs.
    static bool AnyDimThisFrame();

private:
    void OnAttach() override;
    void OnLateFrame() override { Fit(); }
    void Fit();

    Cover m_cover;
    Vec2 m_shape;
};

}  // namespace wl
