/*
 * Flattens the object tree into one list, bottom first, which painting and tap tests both walk. On
 * the way down, an object hands its children a context of clip, tint and button look, and the walk
 * stops where the clip is empty or the alpha almost zero. Children with a sort order are set aside
 * with their context, then placed below or above the unsorted items of the nearest sorted subtree
 * around them. The list and its work buffers live in a system and are reused, so a new collection
 * overwrites the last.
 */
#include "engine/ui/ui_items.h"

#include <algorithm>
#include <memory>

#include "engine/ui/ui.h"
#include "engine/world/system.h"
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
        // This needs the old lookScale, so it comes before the product below. In a fresh context,
        // a centre at x = 100 and a scale of 0.9 give a shift of 10, and the centre stays put: 100
        // * 0.9 + 10 = 100.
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
        // A widget that is not running still fades the children, though it neither clips them nor
        // is listed.
        below.tint.a *= widget.Alpha();
        if (!widget.IsRunning()) return;
        if (widget.Clips()) below.clip = below.clip.Overlap(widget.WorldRect());
        // The item carries the context from above, without this widget's own alpha and clip.
        if (widget.Alpha() >= kLeastAlpha) items.push_back({.widget = &widget, .context = context});
    });
    object.ForEach<HitArea>([&](HitArea& area) {
        // Listed whatever the alpha of the object's own widgets, so an invisible one can still
        // take taps.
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

/// What one subtree with a sort order gathers before its parts are put in order.
struct Gathered {
    std::vector<UiItem> unsorted;
    std::vector<SortedTree> sorted;
};

/// The storage of the last collection, one `Gathered` for each depth of sorted subtrees.
class UiItemStore : public System {
public:
    std::vector<UiItem>& Collect() {
        m_items.clear();
        AddSortedTree({&World::Root(), {.clip = UiRect::Around(Ui::ViewSize())}, 0}, 0);
        return m_items;
    }

private:
    void AddSortedTree(const SortedTree& tree, std::size_t depth) {
        if (depth == m_gathered.size()) m_gathered.push_back(std::make_unique<Gathered>());
        // Deeper calls may grow m_gathered; its entries are held by pointer, so this reference
        // stays good.
        Gathered& gathered = *m_gathered[depth];
        gathered.unsorted.clear();
        gathered.sorted.clear();
        AddTree(*tree.root, tree.context, gathered.unsorted, gathered.sorted);
        // Insertion keeps trees of one order as they come, without the room that a stable sort asks for.
        std::vector<SortedTree>& sorted = gathered.sorted;
        for (auto next = sorted.begin(); next != sorted.end(); ++next) {
            std::rotate(std::upper_bound(sorted.begin(), next, *next,
                                         [](const auto& a, const auto& b) { return a.order < b.order; }),
                        next, next + 1);
        }

        // Orders 2, -1 and 0 come out as -1, the unsorted items, 0, 2.
        std::size_t next = 0;
        for (; next < sorted.size() && sorted[next].order < 0; ++next) AddSortedTree(sorted[next], depth + 1);
        m_items.insert(m_items.end(), gathered.unsorted.begin(), gathered.unsorted.end());
        for (; next < sorted.size(); ++next) AddSortedTree(sorted[next], depth + 1);
    }

    std::vector<UiItem> m_items;
    std::vector<std::unique_ptr<Gathered>> m_gathered;
};

}  // namespace

UiRect UiItem::VisibleRect() const {
    return FrameOf(Obj()).Bounds(widget ? widget->LocalRect() : hitArea->LocalRect()).Overlap(context.clip);
}

const std::vector<UiItem>& CollectUiItems() { return GetSystem<UiItemStore>().Collect(); }

Ref<HitArea> HitAreaAt(const Vec2& point) {
    const std::vector<UiItem>& items = CollectUiItems();
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const UiItem& item) {
        if (!item.hitArea) return false;
        const UiRect visible = item.VisibleRect();
        // The visible rectangle is a bounding box, so around a rotated area it has corners outside
        // the shape; the test in local space rejects those.
        return !visible.IsEmpty() && visible.Contains(point) &&
               item.hitArea->LocalRect().Contains(ToLocalPoint(item.Obj(), point));
    });
    return hit == items.rend() ? nullptr : hit->hitArea;
}

UiFrame FrameOf(const Object& object) {
    const Quat rotation = object.Rotation();
    const Vec3 scale = object.Scale();
    // Dropping z foreshortens a tilted object: turned 60 degrees about y, its x axis is half as
    // long.
    return {Vec2(object.Position()), Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y};
}

Vec2 ToLocalPoint(const Object& object, const Vec2& point) {
    return Vec2(object.ToLocal({point, object.Position().z}));
}

}  // namespace wl
