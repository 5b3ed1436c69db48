/*
 * Scrolls content along one axis by a single number, m_offset, which Place turns into the
 * content's position. While held, Drag moves the offset and OnLateFrame measures the speed; after
 * Release, Coast lets the view glide, or springs it to m_target. Release and TurnWheel announce
 * the expected resting place through onFling, and a Carousel answers by springing to a child
 * instead. The view passes its limit to the ScrollBar in each late frame, and the bar scrolls the
 * view through ScrollTo.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/ui/grid.h"
#include "engine/ui/ui_items.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

// Strengths of springs, per second: what is left of the way shrinks by the factor e every 1 / strength
// seconds.
constexpr float kFriction = 4;
constexpr float kSpeedTracking = 25;
constexpr float kReturnStrength = 16;
constexpr float kCarouselStrength = 10;

constexpr float kTopSpeed = 5000;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25f;
constexpr float kWheelStep = 140;
/// Past either end, the content follows the finger by this share, and at most this share of the view.
constexpr float kStretch = 0.35f;
/// A fling of this length turns a carousel's page however wide it is.
constexpr float kLeastSwipe = 100;

/// The share of the remaining way that this frame covers, in real time.
float SpringShare(float strength) { return 1 - std::exp(-strength * Clock::RealDelta()); }

/// The direction in which the content runs.
Vec2 FlowOf(ScrollAxis axis) { return axis == ScrollAxis::Vertical ? Vec2(0, -1) : Vec2(1, 0); }

float LengthAlong(const Vec2& size, const Vec2& flow) { return std::abs(glm::dot(size, flow)); }

/// How far the object's tree reaches from its origin along `flow`. Rotation is left out, so that a wobbling
/// card does not shake its list.
float Reach(const Object& object, const Vec2& flow) {
    float reach = 0;
    const auto include = [&](const UiRect& box) {
        reach = glm::max(reach, glm::max(glm::dot(box.min, flow), glm::dot(box.max, flow)));
    };
    if (const Ref<Grid> grid = object.Get<Grid>()) include(grid->LocalRect());
    if (const Ref<Widget> widget = object.Get<Widget>(); widget && widget->IsEnabled()) {
        include(widget->LocalRect());
        // Children cannot show outside a widget that clips, so they add no length.
        if (widget->Clips()) return reach;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        if (!child.IsActiveSelf() || child.IsDoomed()) continue;
        const float scale = LengthAlong(Vec2(child.LocalScale()), flow);
        // A child 100 along the flow, with a reach of 50 at scale 2, reaches 200.
        reach = glm::max(reach, glm::dot(Vec2(child.LocalPosition()), flow) + Reach(child, flow) * scale);
    }
    return reach;
}

}  // namespace

ScrollView::ScrollView(const ScrollViewDef& def) : Widget({.size = def.size, .clip = true}), m_def(def) {}

void ScrollView::OnAttach() {
    Obj().Add<HitArea>();
    m_content = Obj().AddChild("Content");
    Place();
}

void ScrollView::SetScrollBar(ScrollBar* bar) {
    m_bar = bar;
    if (bar) bar->m_view = this;
}

float ScrollView::Length() const { return LengthAlong(Size(), FlowOf(Axis())); }

float ScrollView::MaxOffset() const {
    // Content reaching 900 with a padding of 10 in a view of 600 can scroll by 320. Content that
    // fits gives 0.
    return glm::max(Reach(Content(), FlowOf(Axis())) + 2 * m_def.padding - Length(), 0.f);
}

// Climbs from the object to the content, applying each parent's scale and position on the way. The
// result is not limited, so an object near the start can give a negative offset.
float ScrollView::OffsetCentering(const Object& object) const {
    Vec2 position;
    for (Ref<const Object> step = object; step && step != &Content(); step = step->Parent()) {
        position = Vec2(step->LocalPosition()) + position * Vec2(step->LocalScale());
    }
    return glm::dot(position, FlowOf(Axis())) + m_def.padding - Length() / 2;
}

void ScrollView::ScrollTo(float offset) {
    // Written so that a negative offset, or one that is not a number, becomes 0.
    m_offset = offset > 0 ? glm::min(offset, MaxOffset()) : 0;
    m_speed = 0;
    m_target.reset();
    Place();
}

void ScrollView::SpringTo(float offset, float strength) {
    // Kept as given; Coast limits it in each frame, because the content may grow or shrink
    // meanwhile.
    m_target = offset;
    m_strength = strength;
    m_speed = 0;
}

void ScrollView::Grab() {
    m_held = true;
    m_speed = 0;
    m_target.reset();
}

void ScrollView::Drag(const Vec2& worldDelta) {
    const Vec2 local = ToLocalPoint(Obj(), Vec2(Obj().Position()) + worldDelta);
    // The offset grows against the movement of the content: dragging a vertical view up by 10
    // gives a step of +10.
    const float step = -glm::dot(local, FlowOf(Axis()));
    const float limit = MaxOffset();

    // Work on the finger's own travel, so that the way back from past an end retraces the way there.
    const float within = glm::clamp(m_offset, 0.f, limit);
    const float travel = within + (m_offset - within) / kStretch + step;
    const float reached = glm::clamp(travel, 0.f, limit);
    // With a limit of 300, an offset of 335 stands for a travel of 400, as 35 / 0.35 is 100. A
    // step of 100 more makes it 500 and the offset 370.
    m_offset = reached + glm::clamp(travel - reached, -Length(), Length()) * kStretch;
    m_dragged += step;
    Place();
}

void ScrollView::Release() {
    m_held = false;
    m_dragged = 0;
    // Speed that decays at the rate kFriction covers speed / kFriction in all, so 800 per second
    // carries it 200 further. Listeners get this without limits, and may call SpringTo from here.
    onFling(m_offset + m_speed / kFriction);
}

void ScrollView::TurnWheel(float notches) {
    // Starts from a target still being approached, so quick notches add up: two of -1 from 0 lead
    // to 280 if there is room.
    const float target = glm::clamp(m_target.value_or(m_offset) - notches * kWheelStep, 0.f, MaxOffset());
    // Comes before the signal, so that a listener can replace the target.
    SpringTo(target, kReturnStrength);
    onFling(target);
}

void ScrollView::OnLateFrame() {
    const float limit = MaxOffset();
    if (!m_held) {
        Coast(limit);
    } else if (Clock::RealDelta() > 0) {
        const float speed =
            glm::clamp(std::exchange(m_dragged, 0) / Clock::RealDelta(), -kTopSpeed, kTopSpeed);
        // Smoothed, so one uneven frame does not decide the fling; a finger at rest lets the speed
        // die away.
        m_speed = Lerp(m_speed, speed, SpringShare(kSpeedTracking));
    }
    // Also needed when nothing scrolls, since the view's size may have changed.
    Place();
    if (m_bar) m_bar->Show(limit);
}

void ScrollView::Coast(float limit) {
    if (!m_target) {
        const float slowing = SpringShare(kFriction);
        // The exact distance covered under decaying speed, which makes the length of a fling
        // independent of the frame rate.
        m_offset += m_speed * slowing / kFriction;
        m_speed = std::abs(m_speed) > kRestSpeed ? m_speed * (1 - slowing) : 0;
        if (m_offset >= 0 && m_offset <= limit) return;
        // The target lies past the end here; the clamp below turns it into the end itself.
        SpringTo(m_offset, kReturnStrength);
    }
    const float target = glm::clamp(*m_target, 0.f, limit);
    m_offset = Lerp(m_offset, target, SpringShare(m_strength));
    // The spring alone only comes ever closer, so the last bit is a jump that also clears the
    // target.
    if (std::abs(target - m_offset) < kRestDistance) ScrollTo(target);
}

void ScrollView::Place() {
    // At offset 0 the content's origin lies one padding inside the starting edge: 290 from the
    // middle for a length of 600 and a padding of 10.
    Content().SetLocalPosition({FlowOf(Axis()) * (m_def.padding - Length() / 2 - m_offset), 0});
}

float ScrollBar::Value() const {
    const float limit = m_view ? m_view->MaxOffset() : 0;
    return limit > 0 ? Clamp01(m_view->Offset() / limit) : 0;
}

void ScrollBar::SetValue(float value) {
    if (m_view) m_view->ScrollTo(value * m_view->MaxOffset());
}

void ScrollBar::Show(float maxOffset) {
    const Ref<Widget> track = Obj().Get<Widget>();
    if (!track || !m_bar.thumb) return;
    const bool needed = maxOffset > 0;
    // The view makes this call, so a disabled bar can still come back when the content grows.
    SetEnabled(needed);
    track->SetEnabled(needed);
    m_bar.thumb->Obj().SetActive(needed);
    if (!needed) return;

    const Vec2 flow = FlowOf(m_view->Axis());
    const float trackLength = LengthAlong(track->Size(), flow);
    // A view of 600 with 1200 more to scroll shows a third, so a track of 300 gets a thumb of 100.
    const float shownShare = m_view->Length() / (m_view->Length() + maxOffset);
    const float length = glm::min(glm::max(trackLength * shownShare, m_bar.minThumbLength), trackLength);
    m_travel = trackLength - length;

    const float fromMiddle = (Clamp01(m_view->Offset() / maxOffset) - 0.5f) * m_travel;
    m_bar.thumb->SetPivot(Align::Center);
    // Changes the size along the axis only and keeps the thumb's thickness.
    m_bar.thumb->SetSize(glm::mix(m_bar.thumb->Size(), Vec2(length), glm::abs(flow)));
    m_bar.thumb->Obj().SetLocalPosition({track->LocalRect().Center() + flow * fromMiddle, 0});
}

float ScrollBar::ValueAt(const Vec2& point) const {
    const Vec2 fromMiddle = ToLocalPoint(Obj(), point) - LocalRect().Center();
    // The reverse of the placement in Show. Callers must first check that m_travel is above 0.
    return glm::dot(fromMiddle, FlowOf(m_view->Axis())) / m_travel + 0.5f;
}

void ScrollBar::OnPointerDown(const Vec2& point) {
    if (!m_view || m_travel <= 0) return;
    // Taken by its length, the thumb stays where it is; a press beside it makes it jump there.
    const Vec2 flow = FlowOf(m_view->Axis());
    const float fromThumb = ValueAt(point) - Value();
    const bool onThumb =
        m_bar.thumb && std::abs(fromThumb) * m_travel <= LengthAlong(m_bar.thumb->Size(), flow) / 2;
    // Remembers where on the thumb it was taken, as a share of the travel, for each drag to
    // subtract.
    m_grip = onThumb ? fromThumb : 0;
    OnPointerDrag(point);
}

bool ScrollBar::OnPointerDrag(const Vec2& point) {
    if (m_view && m_travel > 0) SetValue(ValueAt(point) - m_grip);
    return true;
}

void Carousel::OnAttach() {
    // The scroll view must already be on the object when this is attached.
    m_view = Obj().Get<ScrollView>();
    m_view->onFling.Add(this, &Carousel::OnFling);
}

void Carousel::OnLateFrame() {
    if (m_centered) return;
    if (const Ref<Object> nearest = NearestTo(m_view->Offset())) CenterOn(*nearest);
}

void Carousel::CenterOn(Object& child) {
    m_view->SpringTo(m_view->OffsetCentering(child), kCarouselStrength);
    // Stores the child before the signal, so listeners see the new one in Centered(). Picking the
    // same child again only restarts the spring.
    if (std::exchange(m_centered, child) != &child) onCenter(child);
}

void Carousel::OnFling(float offset) {
    Ref<Object> next = NearestTo(offset);
    if (next && next == m_centered.Get()) {
        // Limited, because a child near an end may never reach the middle.
        const float rest = glm::clamp(m_view->OffsetCentering(*next), 0.f, m_view->MaxOffset());
        const Ref<Object> neighbor = NearestTo(offset, offset - rest);
        // With pages at 800 and 1600, a fling from 800 that would rest at 950 is still nearest the
        // first, but its 150 is enough to turn the page.
        if (neighbor && std::abs(offset - rest) >= kLeastSwipe) next = neighbor;
    }
    if (next) CenterOn(*next);
}

Ref<Object> Carousel::NearestTo(float offset, float side) const {
    Ref<Object> nearest;
    float least = INFINITY;
    for (const Ref<Object>& child : m_items->Children()) {
        const float way = m_view->OffsetCentering(*child) - offset;
        // A side of 0 makes the product 0, so it excludes no child.
        if (!child->IsActiveSelf() || child->IsDoomed() || way * side < 0 || std::abs(way) >= least) continue;
        least = std::abs(way);
        nearest = child;
    }
    return nearest;
}

}  // namespace wl
