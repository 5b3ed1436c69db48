#include "engine/ui/tween.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>

#include <glm/ext/quaternion_common.hpp>

#include "engine/ui/screen_layout.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_items.h"
#include "engine/ui/widget.h"
#include "engine/world/clock.h"
#include "engine/world/system.h"

namespace wl {
namespace {

/// Frame lengths that add up to a tween's length end it, whatever the rounding.
constexpr float kRounding = 1e-4f;

/// A tween that repeats for ever is a decoration, and shows a new value only this many times a second: on
/// software GL a picture that changes every frame is drawn whole every frame. All of them show on the same
/// beats, so that the frames between draw nothing.
constexpr double kDecorationRate = 30;

/// Whether this frame reaches a new beat of the decorations' rate.
bool IsDecorationBeat() {
    const double delta = Clock::RealDelta();
    if (delta * kDecorationRate >= 1 - kRounding) return true;
    // The frame's length and the clock round differently: a frame that ends on a beat reaches it.
    const double now = Clock::RealTime() * kDecorationRate + kRounding;
    return std::floor(now) != std::floor(now - delta * kDecorationRate);
}

float Ease(Easing easing, float time) {
    const float left = 1 - time;
    switch (easing) {
        case Easing::Linear:
            return time;
        case Easing::In:
            return time * time;
        case Easing::Out:
            return 1 - left * left;
        case Easing::InOut:
            return glm::smoothstep(0.f, 1.f, time);
        case Easing::Overshoot:
            return 1 + left * left * (1.7f - 2.7f * left);
        case Easing::Bounce:
            return 1 - left * left * std::abs(std::cos(time * time * 3.5f * kPi));
    }
    return time;
}

/// Whether the item is the hit area of a dim over the whole view, as faded as it is by the widgets above it.
bool IsDim(const UiItem& item, const UiRect& view) {
    if (!item.hitArea) return false;
    const Ref<ScreenCover> cover = item.Obj().Get<ScreenCover>();
    if (!cover || !cover->IsRunning() || !cover->IsDim() ||
        item.Obj().Get<Widget>()->Alpha() * item.context.tint.a < ScreenCover::kLeastDimAlpha)
        return false;
    const UiRect visible = item.VisibleRect();
    return glm::all(glm::lessThanEqual(visible.min, view.min + kRounding)) &&
           glm::all(glm::greaterThanEqual(visible.max, view.max - kRounding));
}

/// Adds the object and those above it in the tree, up to one that the set holds already.
void AddWithParents(const Object& object, std::unordered_set<const Object*>& objects) {
    for (const Object* at = &object; at && objects.insert(at).second; at = at->Parent()) continue;
}

}  // namespace

/// Holds still the decorations that the topmost dim covers: repeating tweens of the objects drawn beneath
/// it, and of the objects that hold only such, such as a bare group that turns a sprite. What a dim covers
/// shows at half its brightness or less, and moving it kept a software renderer drawing most of the window
/// again on every beat while a popup was open.
class DimmedDecorations : public System {
public:
    static bool Covers(const Tween& tween) { return tween.m_dimmedInFrame == Clock::FrameCount(); }

private:
    // Marks them for the next frame, in which they would move.
    void OnLateFrame() override {
        if (!ScreenCover::AnyDimThisFrame()) return;
        const std::vector<UiItem>& items = CollectUiItems();
        const UiRect view = UiRect::Around(Ui::ViewSize());
        const auto topmost =
            std::find_if(items.rbegin(), items.rend(), [&](const UiItem& item) { return IsDim(item, view); });
        if (topmost == items.rend()) return;
        const auto dim = std::prev(topmost.base());

        // The dim, what is drawn over it, and what holds them, such as the popup, go on.
        m_above.clear();
        m_beneath.clear();
        for (auto item = dim; item != items.end(); ++item) AddWithParents(item->Obj(), m_above);
        for (auto item = items.begin(); item != dim; ++item) AddWithParents(item->Obj(), m_beneath);
        const std::uint64_t next = Clock::FrameCount() + 1;
        for (const Object* object : m_beneath) {
            if (m_above.contains(object)) continue;
            object->ForEach<Tween>([next](Tween& tween) { tween.m_dimmedInFrame = next; });
        }
    }

    std::unordered_set<const Object*> m_above;
    std::unordered_set<const Object*> m_beneath;
};

void Tween::OnAttach() {
    if (m_def.repeat != TweenRepeat::Once) GetSystem<DimmedDecorations>();
    SetEnabled(m_def.autoPlay);
}

void Tween::PlayForward() {
    m_forward = true;
    SetEnabled(true);
}

void Tween::PlayReverse() {
    m_forward = false;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    m_time = 0;
    m_waited = 0;
    m_forward = true;
    Show();
}

void Tween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void Tween::Show() { Apply(m_def.curve ? m_def.curve(m_time) : Ease(m_def.easing, m_time)); }

void Tween::OnFrame() {
    if (m_def.repeat != TweenRepeat::Once && DimmedDecorations::Covers(*this)) return;
    const float waiting = glm::clamp(m_def.delay - m_waited, 0.f, Clock::RealDelta());
    m_waited += waiting;
    if (m_waited + kRounding < m_def.delay) return;

    const float step = m_def.seconds > 0 ? (Clock::RealDelta() - waiting) / m_def.seconds : 1;
    float covered = (m_forward ? m_time : 1 - m_time) + step;
    const bool finished = m_def.repeat == TweenRepeat::Once && covered >= 1 - kRounding;
    if (m_def.repeat == TweenRepeat::PingPong && std::fmod(covered, 2.f) >= 1) m_forward = !m_forward;
    covered = finished ? 1 : glm::fract(covered);
    m_time = m_forward ? covered : 1 - covered;
    if (m_def.repeat == TweenRepeat::Once || IsDecorationBeat()) Show();

    if (!finished) return;
    m_waited = 0;
    Stop();
    onFinished();
}

Vec3 tweened::Rotation::Get(Object& object) {
    const Quat& rotation = object.LocalRotation();
    const Vec3 forward = rotation * kForward;
    const float pitch = glm::degrees(std::asin(glm::clamp(-forward.y, -1.f, 1.f)));
    const float yaw = YawOf(forward);
    const Vec3 right = glm::conjugate(Euler(pitch, yaw, 0)) * rotation * kRight;
    return {pitch, yaw, glm::degrees(std::atan2(right.y, right.x))};
}

float tweened::Alpha::Get(Object& object) {
    const Ref<Widget> widget = object.Get<Widget>();
    return widget ? widget->Alpha() : 1;
}

void tweened::Alpha::Set(Object& object, float value) {
    const Ref<Widget> widget = object.Get<Widget>();
    (widget ? *widget : object.Add<Widget>()).SetAlpha(value);
}

}  // namespace wl
