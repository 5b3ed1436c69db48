#pragma once

#include "engine/ui/sprite.h"

namespace wl {

/// Darkens the window but for one rectangle. Its object must stand at the screen's middle.
class Spotlight : public Widget {
public:
    /// Glides one frame's way towards that rectangle. An empty one lights the whole window.
    void Follow(const UiRect& target);

    void Paint(UiPainter& painter) const override;

private:
    void OnAttach() override;
    void OnEnable() override;
    void Light(const UiRect& area);

    Ref<Sprite> m_rim;
    UiRect m_lit;
};

}  // namespace wl
