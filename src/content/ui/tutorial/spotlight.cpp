/*
 * Draws a shade with a rectangular hole and keeps a rim sprite around it. `Follow`, called once a
 * frame, moves the hole through `Light`, and `Paint` reads the same `m_lit`.
 */
#include "content/ui/tutorial/spotlight.h"

#include <cmath>

#include "engine/ui/screen_layout.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_painter.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

constexpr Color kShade = Hex(0x0a0f1a, 0.62f);
constexpr float kRimWidth = 20;
constexpr float kGlideRate = 14;

/// Wide enough for the rim to be out of sight.
UiRect WholeWindow() { return UiRect::Around(Ui::ViewSize() + 4 * kRimWidth); }

}  // namespace

void Spotlight::OnAttach() {
    Obj().Add<ScreenCover>();
    m_rim = Obj().AddChild("Rim").Add<Sprite>(SpriteDef{.name = "Spotlight_Rim"});
}

// Starts from the whole window, so the light closes in on its first target. The rim must exist by
// now, as `Light` uses it.
void Spotlight::OnEnable() { Light(WholeWindow()); }

void Spotlight::Follow(const UiRect& target) {
    const UiRect goal = target.IsEmpty() ? WholeWindow() : target;
    // Makes the glide independent of the frame rate: one frame of 1/30 s covers about 37% of the
    // way, as do two of 1/60 s at 21% each.
    const float share = 1 - std::exp(-kGlideRate * Clock::RealDelta());
    Light({Lerp(m_lit.min, goal.min, share), Lerp(m_lit.max, goal.max, share)});
}

void Spotlight::Light(const UiRect& area) {
    m_lit = area;
    m_rim->Obj().SetLocalPosition(Vec3(area.Center(), 0));
    m_rim->SetSize(area.Size() + 2 * kRimWidth);
}

// The shade's square corners lie beneath the rim's round ones.
void Spotlight::Paint(UiPainter& painter) const {
    // The union keeps the bands from turning inside out when the lit area reaches past the window.
    // They do not overlap, since the shade is translucent and would be darker there.
    const UiRect all = WholeWindow().Union(m_lit);
    painter.Tint(kShade);
    painter.Rect({all.min, {all.max.x, m_lit.min.y}}, {});
    painter.Rect({{all.min.x, m_lit.max.y}, all.max}, {});
    painter.Rect({{all.min.x, m_lit.min.y}, {m_lit.min.x, m_lit.max.y}}, {});
    painter.Rect({{m_lit.max.x, m_lit.min.y}, {all.max.x, m_lit.max.y}}, {});
}

}  // namespace wl
