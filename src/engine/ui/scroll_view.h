#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace wl {

class ScrollBar;

enum class ScrollAxis { Vertical, Horizontal };

struct ScrollViewDef {
    Vec2 size;
    ScrollAxis axis = ScrollAxis::Vertical;
    float padding = 0;  ///< Before the content and after it.
};

/// A clipped window, centred on its object, onto content that the player drags, flings or turns the wheel on.
///
/// Put the content below `Content()`, whose origin starts at the middle of the view's top edge, or of its
/// left edge when it scrolls sideways: a `Grid` aligned `Top` or `Left` fits there as it is. The view scrolls
/// as far as the content's widgets and grids reach.
class ScrollView : public Widget {
public:
    explicit ScrollView(const ScrollViewDef& def);

    Object& Content() const { return *m_content; }
    ScrollAxis Axis() const { return m_def.axis; }
    /// The size along the axis.
    float Length() const;
    void SetScrollBar(ScrollBar* bar);

    /// How far it is scrolled from its start, in UI units, and how far it can be.
    float Offset() const { return m_offset; }
    float MaxOffset() const;

    /// The offset that puts an object of the content in the middle of the view.
    float OffsetCentering(const Object& object) const;

    /// Jumps there and stops.
    void ScrollTo(float offset);
    void ResetPosition() { ScrollTo(0); }
    /// Glides there: what is left of the way shrinks by the factor e every 1 / `strength` seconds.
    void SpringTo(float offset, float strength = 10);

    /// The player let go or turned the wheel; with the offset at which the view would come to
    /// rest.
    Signal<float> onFling;

private:
    friend class UiPointer;

    void OnAttach() override;
    void OnLateFrame() override;

    void Grab();
    void Drag(const Vec2& worldDelta);
    void Release();
    void TurnWheel(float notches);
    void Coast(float limit);
    void Place();

    ScrollViewDef m_def;
    Ref<Object> m_content;
    Ref<ScrollBar> m_bar;
    float m_offset = 0;
    float m_speed = 0;
    float m_dragged = 0;  // In this frame.
    std::optional<float> m_target;
    float m_strength = 0;
    bool m_held = false;
};

struct ScrollBarDef {
    Ref<Widget> thumb;  ///< On a child of the track's object.
    float minThumbLength = 60;
};

/// Shows where a scroll view stands and lets the player drag it. It goes on the object of the track's widget,
/// outside the view. Both are hidden while there is nothing to scroll.
class ScrollBar : public HitArea {
public:
    explicit ScrollBar(const ScrollBarDef& def) : m_bar(def) {}

    /// From 0 at the view's start to 1 at its end.
    float Value() const;
    void SetValue(float value);

private:
    friend class ScrollView;

    void OnPointerDown(const Vec2& point) override;
    bool OnPointerDrag(const Vec2& point) override;
    void Show(float maxOffset);
    float ValueAt(const Vec2& point) const;

    ScrollBarDef m_bar;
    Ref<ScrollView> m_view;
    float m_travel = 0;
    float m_grip = 0;
};

/// On a scroll view's object: makes the view come to rest with one of the children of `items` in its middle.
class Carousel : public Component {
public:
    explicit Carousel(Object& items) : m_items(items) {}

    Signal<Object&> onCenter;  ///< Another child was picked; also the first, on the first frame.

    Ref<Object> Centered() const { return m_centered; }
    void CenterOn(Object& child);

private:
    void OnAttach() override;
    void OnLateFrame() override;
    void OnFling(float offset);
    /// With a `side` other than 0, only among the children that lie that way.
    Ref<Object> NearestTo(float offset, float side = 0) const;

    Ref<Object> m_items;
    Ref<Object> m_centered;
    Ref<ScrollView> m_view;
};

}  // namespace wl
