#pragma once

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

namespace wl {

struct SliderDef {
    Ref<Sprite> fill;   ///< At its full size. It fills to the right unless it has a `Fill` of its own.
    Ref<Object> thumb;  ///< Kept at the end of the filled part, if there is one.
    float value = 1;
    bool draggable = false;  ///< Whether the player can set it, by pressing on the object's widget.
};

/// A progress bar, gauge or slider: a value from 0 to 1, shown as a filled sprite.
class Slider : public Component {
public:
    explicit Slider(const SliderDef& def = {}) : m_def(def) {}

    Signal<float> onChange;

    float Value() const { return m_def.value; }
    /// Limited to 0 to 1; what is not a number counts as 0.
    void SetValue(float value);

    Ref<Sprite> FillSprite() const { return m_def.fill; }

private:
    void OnAttach() override;
    void Show();
    void SetFromPoint(const Vec2& point);

    SliderDef m_def;
};

}  // namespace wl
