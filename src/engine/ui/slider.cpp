/*
 * Keeps a value from 0 to 1 and shows it as the sprite's fill, with the thumb at the end of the
 * filled part. A press or drag arrives through SliderGrip at SetFromPoint, which turns the point
 * into a value and goes through SetValue like any other caller.
 */
#include "engine/ui/slider.h"

#include "engine/ui/ui_items.h"

namespace wl {
namespace {

/// Reports where the pointer is for as long as it is held.
class SliderGrip : public HitArea {
public:
    explicit SliderGrip(Callback<const Vec2&> onPoint) : m_onPoint(std::move(onPoint)) {}

private:
    void OnPointerDown(const Vec2& point) override { m_onPoint(point); }
    bool OnPointerDrag(const Vec2& point) override {
        m_onPoint(point);
        return true;
    }

    Callback<const Vec2&> m_onPoint;
};

/// The line, in the sprite's own space, along which it fills.
struct FillLine {
    explicit FillLine(const Sprite& sprite) {
        const Fill fill = sprite.GetFill();
        const bool upright = fill == Fill::Up || fill == Fill::Down;
        const Vec2 half = sprite.Size() * (upright ? Vec2(0, 0.5f) : Vec2(0.5f, 0));
        const float sense = fill == Fill::Left || fill == Fill::Down ? -1 : 1;
        // A sprite 200 wide around 0 that fills to the left starts at 100 with a span of -200, so
        // 0.25 lies at 50.
        start = sprite.LocalRect().Center() - half * sense;
        span = half * sense * 2.f;
    }

    Vec2 start;
    Vec2 span;
};

}  // namespace

void Slider::OnAttach() {
    if (m_def.fill && m_def.fill->GetFill() == Fill::None) m_def.fill->SetFill(Fill::Right);
    if (m_def.draggable) Obj().Add<SliderGrip>(Callback<const Vec2&>(this, &Slider::SetFromPoint));
    SetValue(m_def.value);
}

void Slider::SetValue(float value) {
    const float before = m_def.value;
    m_def.value = value > 0 ? glm::min(value, 1.f) : 0;
    Show();
    // Silent when the limited value is the same, as when a drag goes on past an end.
    if (m_def.value != before) onChange(m_def.value);
}

void Slider::Show() {
    if (!m_def.fill) return;
    m_def.fill->SetAmount(m_def.value);
    if (!m_def.thumb) return;
    const FillLine line(*m_def.fill);
    m_def.thumb->SetPosition(m_def.fill->Obj().ToWorld({line.start + line.span * m_def.value, 0}));
}

void Slider::SetFromPoint(const Vec2& point) {
    if (!m_def.fill || !IsEnabled()) return;
    const FillLine line(*m_def.fill);
    const Vec2 local = ToLocalPoint(m_def.fill->Obj(), point);
    // Projects the point onto the line, so movement across it has no effect.
    SetValue(glm::dot(local - line.start, line.span) / glm::dot(line.span, line.span));
}

}  // namespace wl
