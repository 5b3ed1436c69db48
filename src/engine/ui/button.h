#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class ScrollView;

struct HitAreaDef {
    Vec2 size;  ///< Centred on the object. Zero takes the box of the object's widget.
};

/// Takes the taps that land on it, so that nothing behind it gets them. A disabled component, or one that is
/// clipped or faded away altogether, lets them through; the alpha of its own object's widget does not count.
class HitArea : public Component {
public:
    explicit HitArea(const HitAreaDef& def = {}) : m_def(def) {}

    Signal<bool> onPress;  ///< True when pressed, false when let go, wherever the pointer is by then.
    Signal<Vec2> onDrag;   ///< The pointer's movement in UI units, once it has left the spot pressed.
    Signal<> onClick;      ///< Pressed and let go on it, without having scrolled anything.

    /// While not interactable it still blocks, but raises nothing.
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool IsInteractable() const { return m_interactable; }
    /// Whether the pointer is held on it.
    bool IsPressed() const;

    /// Where drags and the wheel go on to: the nearest view above in the tree.
    Ref<ScrollView> GetScrollView() const;

    void SetSize(const Vec2& size) { m_def.size = size; }
    UiRect LocalRect() const;

protected:
    // For the kit's own controls; each comes ahead of its signal. Points are in the world.
    virtual void OnPointerDown(const Vec2& /*point*/) {}
    /// True keeps the drag from any scroll view.
    virtual bool OnPointerDrag(const Vec2& /*point*/) { return false; }
    virtual void OnPointerClick() {}

private:
    friend class UiPointer;
    void OnAttach() override;

    HitAreaDef m_def;
    bool m_interactable = true;
};

struct ButtonDef {
    Vec2 size;  ///< As for a hit area.
    float pressedScale = 0.94f;
    Color pressedTint{0.86f, 0.86f, 0.86f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 1};  ///< While not interactable.
};

/// A hit area whose whole tree looks pressed or disabled. The look is applied while drawing, so it never
/// disturbs poses, colours or tweens.
class Button : public HitArea {
public:
    explicit Button(const ButtonDef& def = {}) : HitArea({def.size}), m_look(def) {}

    float LookScale() const;
    Color LookTint() const;

private:
    void OnFrame() override;
    void OnDisable() override { m_sunk = 0; }

    ButtonDef m_look;
    float m_sunk = 0;
};

}  // namespace wl
