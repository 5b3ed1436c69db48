/*
 * Follows one press from Press through Move to Release, while the wheel is handled apart from it.
 * The area pressed and the scroll view around it are held between calls, and m_scrolled, once set,
 * rules out a click for the rest of the press. Press runs last in OnInteract, so a new press is
 * first moved or released on the next call.
 */
#include "engine/ui/ui_pointer.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_items.h"
#include "engine/world/log.h"

namespace wl {
namespace {

/// How far, in UI units, a finger may slip before its tap becomes a drag.
constexpr float kDragThreshold = 16;

bool Responds(const HitArea* area) { return area && area->IsRunning() && area->IsInteractable(); }

}  // namespace

void UiPointer::OnInteract() {
    const Vec2 point = Ui::FromPixels(Input::Pointer());
    if (Input::Wheel() != 0) TurnWheel(point);
    if (m_down) Guarded([&] { Move(point); });
    if (m_down && !Input::IsHeld()) Release(point);
    if (Input::WasPressed()) Press(point);
}

void UiPointer::Press(const Vec2& point) {
    const Ref<HitArea> area = HitAreaAt(point);
    if (!area) return;
    m_down = true;
    m_dragging = false;
    m_scrolled = false;
    m_lastPoint = point;
    m_view = area->GetScrollView();
    // The view is grabbed before the area is asked whether it responds, so a list can still be
    // dragged by a disabled item.
    if (m_view) m_view->Grab();

    if (!Responds(area)) return;
    m_pressed = area;
    area->OnPointerDown(point);
    area->onPress(true);
}

void UiPointer::Move(const Vec2& point) {
    const Vec2 delta = point - m_lastPoint;
    // m_lastPoint stays put below the threshold, so no slip is lost: moves of 10 and then 7 units
    // the same way arrive as one drag of 17. After that, every movement counts.
    if (delta == Vec2(0) || (!m_dragging && glm::length(delta) < kDragThreshold)) return;
    m_dragging = true;
    m_lastPoint = point;

    // The area has first claim on the drag; the view scrolls only when the area does not keep it.
    const bool kept = Responds(m_pressed) && m_pressed->OnPointerDrag(point);
    if (!kept && m_view) {
        m_scrolled = true;
        m_view->Drag(delta);
    }
    if (Responds(m_pressed)) m_pressed->onDrag(delta);
}

void UiPointer::Release(const Vec2& point) {
    m_down = false;
    // Both members are emptied before any listener runs, so IsPressing is already false inside
    // them.
    const Ref<HitArea> area = std::exchange(m_pressed, {});
    if (const Ref<ScrollView> view = std::exchange(m_view, {})) Guarded([&] { view->Release(); });
    if (!area) return;

    // Settled before onPress(false), whose listeners may change what lies under the pointer;
    // whether the area still responds is asked after it. A drag that scrolled nothing still clicks
    // if it ends on the same area.
    const bool clicked = !m_scrolled && HitAreaAt(point) == area.Get();
    Guarded([&] { area->onPress(false); });
    if (!clicked || !Responds(area)) return;
    area->OnPointerClick();
    area->onClick();
}

void UiPointer::TurnWheel(const Vec2& point) {
    const Ref<HitArea> area = HitAreaAt(point);
    if (const Ref<ScrollView> view = area ? area->GetScrollView() : nullptr) view->TurnWheel(Input::Wheel());
}

}  // namespace wl
