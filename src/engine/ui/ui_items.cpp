#include "engine/ui/ui_items.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "engine/world/world.h"

namespace wl {
namespace {

constexpr float kLeastAlpha = 0.004f;

/// A subtree with a sort order, waiting for its turn.
struct SortedTree {
    Object* root;
    UiContext context;
    int order;
};

void ApplyLook(const Button& button, UiContext& context) {
    const float scale = button.LookScale();
    if (scale != 1) {
        const Vec2 center = FrameOf(button.Obj()).ToWorld(button.LocalRect().Center());
        context.lookShift += center * (1 - scale) * context.lookScale;
        context.lookScale *= scale;
    }
    context.tint *= button.LookTint();
}

/// Adds the object's own items, and gives the context of its children.
UiContext AddOwnItems(Object& object, UiContext context, std::vector<UiItem>& items) {
    if (const Ref<Button> button = object.Get<Button>()) ApplyLook(*button, context);

    UiContext below = context;
    object.ForEach<Widget>([&](Widget& widget) {
        below.tint.a *= widget.Alpha();
        if (!widget.IsRunning()) return;
        if (widget.Clips()) below.clip = below.clip.Overlap(widget.WorldRect());
        if (widget.Alpha() >= kLeastAlpha) items.push_back({.widget = &widget, .context = context});
    });
    object.ForEach<HitArea>([&](HitArea& area) {
        if (area.IsRunning()) items.push_back({.hitArea = &area, .context = context});
    });
    return below;
}

void AddTree(Object& object, const UiContext& context, std::vector<UiItem>& items,
             std::vector<SortedTree>& sorted) {
    const UiContext below = AddOwnItems(object, context, items);
    if (below.tint.a < kLeastAlpha || below.clip.IsEmpty()) return;

    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (!child.IsActiveSelf() || child.IsDoomed()) continue;
        if (const Ref<SortOrder> order = child.Get<SortOrder>()) {
            sorted.push_back({&child, below, order->m_order});
        } else {
            AddTree(child, below, items, sorted);
        }
    }
}

void AddSortedTree(const SortedTree& tree, std::vector<UiItem>& items) {
    std::vector<UiItem> unsorted;
    std::vector<SortedTree> sorted;
    AddTree(*tree.root, tree.context, unsorted, sorted);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });

    auto next = sorted.begin();
    for (; next != sorted.end() && next->order < 0; ++next) AddSortedTree(*next, items);
    items.insert(items.end(), unsorted.begin(), unsorted.end());
    for (; next != sorted.end(); ++next) AddSortedTree(*next, items);
}

}  // namespace

UiRect UiItem::VisibleRect() const {
    return FrameOf(Obj()).Bounds(widget ? widget->LocalRect() : hitArea->LocalRect()).Overlap(context.clip);
}

std::vector<UiItem> CollectUiItems() {
    std::vector<UiItem> items;
    AddSortedTree({&World::Root(), {.clip = UiRect::Around(Ui::ViewSize())}, 0}, items);
    return items;
}

Ref<HitArea> HitAreaAt(const Vec2& point) {
    const std::vector<UiItem> items = CollectUiItems();
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const UiItem& item) {
        if (!item.hitArea) return false;
        const UiRect visible = item.VisibleRect();
        return !visible.IsEmpty() && visible.Contains(point) &&
               item.hitArea->LocalRect().Contains(ToLocalPoint(item.Obj(), point));
    });
    return hit == items.rend() ? nullptr : hit->hitArea;
}

UiFrame FrameOf(const Object& object) {
    const Quat rotation = object.Rotation();
    const Vec3 scale = object.Scale();
    return {Vec2(object.Position()), Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y};
}

Vec2 ToLocalPoint(const Object& object, const Vec2& point) {
    return Vec2(object.ToLocal({point, object.Position().z}));
}

}  // namespace wl
