#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/world/system.h"

namespace wl {

/// Turns the pointer's presses, moves and wheel into the signals of hit areas and the motion of scroll views.
/// Internal to the kit.
class UiPointer : public System {
public:
    bool IsPressing(const HitArea& area) const { return m_pressed == &area && !m_scrolled; }

private:
    void OnInteract() override;
    void Press(const Vec2& point);
    void Move(const Vec2& point);
    void Release(const Vec2& point);
    void TurnWheel(const Vec2& point);

    Ref<HitArea> m_pressed;  // Empty when the press was on nothing that is interactable.
    Ref<ScrollView> m_view;
    Vec2 m_lastPoint;
    bool m_down = false;
    bool m_dragging = false;
    bool m_scrolled = false;
};

}  // namespace wl
