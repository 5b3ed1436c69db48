/*
 * Paints the interface, converts between UI units and window pixels, and reports what is on
 * screen. Painting, hit testing and reporting start from the same collected list, bottom first, so
 * they agree on order and clipping. Attaching the root registers the painter as the quad source of
 * the UI layer and adds the camera for it. A button's look scale and shift apply to painting only;
 * hit tests and reported rectangles use the plain pose.
 */
#include "engine/ui/ui.h"

#include <typeinfo>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_atlas.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_items.h"

namespace wl {
namespace {

constexpr const char* kUiLayer = "UI";
constexpr int kCameraDepth = 10;
constexpr float kCameraReach = 1000;

void PaintWidgets(std::vector<Quad>& quads) {
    GetSystem<TextAtlas>().BeginFrame();
    for (const UiItem& item : CollectUiItems()) {
        if (!item.widget || item.VisibleRect().IsEmpty()) continue;
        const UiContext& context = item.context;
        const UiFrame pose = FrameOf(item.Obj());
        // The axes are directions, so they take the look's scale but not its shift.
        const UiFrame frame{pose.origin * context.lookScale + context.lookShift,
                            pose.xAxis * context.lookScale, pose.yAxis * context.lookScale};
        UiPainter painter(quads, frame, context.clip, context.tint);
        // Paint must not lead to another collection, which would clear the list that this loop
        // walks.
        item.widget->Paint(painter);
    }
}

// The first match decides: a toggle on a half-filled sprite reports 1 or 0, not 0.5.
std::optional<float> ValueOf(const Object& object) {
    if (const Ref<Slider> slider = object.Get<Slider>()) return slider->Value();
    if (const Ref<ScrollBar> bar = object.Get<ScrollBar>()) return bar->Value();
    if (const Ref<Toggle> toggle = object.Get<Toggle>()) return toggle->IsOn() ? 1.f : 0.f;
    const Ref<Sprite> sprite = object.Get<Sprite>();
    if (sprite && sprite->GetFill() != Fill::None) return sprite->Amount();
    return std::nullopt;
}

void Describe(const UiItem& item, const UiRect& visible, Ui::ShownWidget& shown) {
    // An object's hit area comes after its widgets, so the rectangle of a button is the one that takes taps.
    shown.rect = {Ui::ToPixels(visible.At({0, 1})), visible.Size() * Ui::PixelsPerUnit()};
    if (const auto* label = dynamic_cast<const Label*>(item.widget)) shown.text = label->Text();
    if (const auto* sprite = dynamic_cast<const Sprite*>(item.widget)) shown.sprite = sprite->Name();
}

}  // namespace

void UiRoot::OnAttach() {
    Obj().SetLayerOfTree(kUiLayer);
    // The near plane is negative so that widgets on either side of the root's plane are seen, up
    // to 1000 units away.
    const Lens lens{.orthographic = true,
                    .orthographicSize = Ui::kDesignSize.y / 2,
                    .nearPlane = -kCameraReach,
                    .farPlane = kCameraReach,
                    .fitAspect = Ui::kDesignSize.x / Ui::kDesignSize.y};
    Obj().Add<Camera>(CameraDef{.lens = lens, .layers = {kUiLayer}, .depth = kCameraDepth});
    SetQuadSource(kUiLayer, PaintWidgets);
}

// The smaller ratio keeps the whole design area in view: a 1280 x 1024 window gives min(0.667,
// 0.948), so the view is 1920 x 1536 units.
float Ui::PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / kDesignSize;
    return glm::min(ratio.x, ratio.y);
}

Vec2 Ui::ViewSize() { return Screen::Size() / PixelsPerUnit(); }

Vec2 Ui::ToPixels(const Vec2& point) {
    return Screen::Size() / 2.f + Vec2(point.x, -point.y) * PixelsPerUnit();
}

Vec2 Ui::FromPixels(const Vec2& pixels) {
    return (pixels - Screen::Size() / 2.f) * Vec2(1, -1) / PixelsPerUnit();
}

void Ui::BringToFront(Object& object) {
    if (const Ref<Object> parent = object.Parent()) object.SetSiblingIndex(parent->ChildCount());
}

Ref<Object> Ui::ObjectAt(const Vec2& pixels) {
    const Ref<HitArea> area = HitAreaAt(FromPixels(pixels));
    return area ? &area->Obj() : nullptr;
}

Ref<Object> Ui::ObjectUnderPointer() { return ObjectAt(Input::Pointer()); }

void Ui::SetTextSource(TextSource source) { GetSystem<Typesetter>().m_source = std::move(source); }

std::vector<Ui::ShownWidget> Ui::ShownWidgets() {
    std::vector<ShownWidget> list;
    for (const UiItem& item : CollectUiItems()) {
        const UiRect visible = item.VisibleRect();
        // Compares the exact type, so classes derived from Widget are still listed.
        const bool isMereGroup = item.widget && typeid(*item.widget) == typeid(Widget);
        if (visible.IsEmpty() || isMereGroup) continue;

        Object& object = item.Obj();
        // An object's items lie next to each other in the list, so comparing with the last entry
        // is enough to merge them.
        if (list.empty() || list.back().object != &object) {
            list.push_back({.object = object, .path = object.Path(), .value = ValueOf(object)});
        }
        Describe(item, visible, list.back());
    }
    return list;
}

}  // namespace wl
