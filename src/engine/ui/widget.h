#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"

namespace wl {

class UiPainter;

struct WidgetDef {
    Vec2 size;
    Align pivot = Align::Center;  ///< The point of the box that lies at the object's position.
    Color color = kWhite;
    bool clip = false;  ///< Whatever is below it in the tree is neither seen nor hit outside its box.
};

/// A box on the screen; the base of sprites, labels and pictures. A plain one draws nothing, and serves to
/// fade or clip a group. A widget's alpha also applies to everything below it in the tree; its colour does
/// not. Disabling the component hides this widget alone.
class Widget : public Component {
public:
    explicit Widget(const WidgetDef& def = {}) : m_def(def) {}

    /// The size that was set; where that is zero, the size of what the widget shows.
    virtual Vec2 Size() const { return m_def.size; }
    void SetSize(const Vec2& size) { m_def.size = size; }
    Align Pivot() const { return m_def.pivot; }
    void SetPivot(Align pivot) { m_def.pivot = pivot; }

    const Color& GetColor() const { return m_def.color; }
    void SetColor(const Color& color) { m_def.color = color; }
    float Alpha() const { return m_def.color.a; }
    void SetAlpha(float alpha) { m_def.color.a = Clamp01(alpha); }

    bool Clips() const { return m_def.clip; }

    /// The box in the object's own space, and the upright rectangle around it in the world.
    UiRect LocalRect() const { return UiRect::Around(Size(), Pivot()); }
    UiRect WorldRect() const;

    /// Adds the widget's quads, in its own space.
    virtual void Paint(UiPainter&) const {}

private:
    WidgetDef m_def;
};

/// Takes a subtree out of tree order. Among all that share the nearest `SortOrder` above them, subtrees of
/// a negative order come first, then what has none, then the others; equal orders keep to tree order.
class SortOrder : public Component {
public:
    explicit SortOrder(int order = 0) : m_order(order) {}

    int m_order;
};

}  // namespace wl
