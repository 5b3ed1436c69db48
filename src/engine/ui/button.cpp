/*
 * Gives hit areas their box and press state, and buttons their pressed look. `UiPointer` knows
 * what is held; `OnFrame` turns that into `m_sunk`, from 0 for up to 1 for fully down, and the
 * look functions blend by it.
 */
#include "engine/ui/button.h"

#include "engine/ui/ui_pointer.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.1f;

}  // namespace

void HitArea::OnAttach() { GetSystem<UiPointer>(); }

bool HitArea::IsPressed() const { return GetSystem<UiPointer>().IsPressing(*this); }

Ref<ScrollView> HitArea::GetScrollView() const { return Obj().GetAbove<ScrollView>(); }

UiRect HitArea::LocalRect() const {
    const Ref<Widget> widget = m_def.size == Vec2(0) ? Obj().Get<Widget>() : nullptr;
    return widget ? widget->LocalRect() : UiRect::Around(m_def.size);
}

float Button::LookScale() const { return Lerp(1.f, m_look.pressedScale, m_sunk); }

Color Button::LookTint() const {
    return IsInteractable() ? Lerp(kWhite, m_look.pressedTint, m_sunk) : m_look.disabledTint;
}

void Button::OnFrame() {
    // The negative time makes the same sum run backwards. A frame of 0.05 s takes a pressed button
    // from 0 to 1, but a released one only from 1 to 0.5.
    m_sunk = Clamp01(m_sunk + Clock::RealDelta() / (IsPressed() ? kSinkSeconds : -kRiseSeconds));
}

}  // namespace wl
