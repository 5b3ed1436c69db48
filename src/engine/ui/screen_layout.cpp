/*
 * Fits objects to Ui::ViewSize() on attaching and again in every late frame, so they follow a
 * window that changes. A stretched cover that is a dim also stores the frame number in a shared
 * system, which AnyDimThisFrame compares with the present one.
 */
#include "engine/ui/screen_layout.h"

#include <cstdint>
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "engine/world/clock.h"
#include "engine/world/system.h"

namespace wl {
namespace {

constexpr float kLeastScale = 1e-4f;

/// The last frame in which a dim was fitted.
struct FittedDims : System {
    std::optional<std::uint64_t> frame;
};

}  // namespace

bool ScreenCover::IsDim() const {
    const Ref<HitArea> area = Obj().Get<HitArea>();
    const Ref<Widget> widget = Obj().Get<Widget>();
    return m_cover == Cover::Stretch && area && area->IsRunning() && widget && widget->IsRunning() &&
           widget->Alpha() >= kLeastDimAlpha;
}

bool ScreenCover::AnyDimThisFrame() { return GetSystem<FittedDims>().frame == Clock::FrameCount(); }

void ScreenAnchor::Place() {
    const Vec3 position(UiRect::Around(Ui::ViewSize()).At(AlignShare(m_point)) + m_offset, 0);
    if (position != Obj().LocalPosition()) Obj().SetLocalPosition(position);
}

void ScreenCover::OnAttach() {
    // At least 1 each way, as Crop divides by it.
    m_shape = glm::max(Obj().Get<Widget>()->Size(), 1.f);
    Fit();
}

void ScreenCover::Fit() {
    Widget& widget = *Obj().Get<Widget>();
    Vec2 size = Ui::ViewSize();
    if (m_cover == Cover::Width) return widget.SetSize({size.x, widget.Size().y});
    if (m_cover == Cover::Height) return widget.SetSize({widget.Size().x, size.y});

    if (IsDim()) GetSystem<FittedDims>().frame = Clock::FrameCount();
    // The larger ratio leaves no gap: a 400 x 300 shape in an 800 x 900 window grows threefold to
    // 1200 x 900.
    if (m_cover == Cover::Crop) size = m_shape * glm::max(size.x / m_shape.x, size.y / m_shape.y);
    widget.SetPivot(Align::Center);
    // Cancels the scale of the object and its parents; the bound avoids dividing by zero.
    widget.SetSize(size / glm::max(glm::abs(Vec2(Obj().Scale())), kLeastScale));
    Obj().SetPosition({});
}

}  // namespace wl
