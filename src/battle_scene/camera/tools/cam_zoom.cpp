/*
 * Zooms by the change in distance between two touches since their last move. At speed 0.5, fingers
 * going from 100 to 120 apart reduce the size by 10, down to the smallest size at most.
 */
#include "battle_scene/camera/tools/cam_zoom.h"

#include <algorithm>

#include "engine/input/input.h"

namespace wl {

void CamZoom::OnFrame() {
    constexpr float kSmallestSize = 0.1f;
    const auto& touches = Input::Touches();
    if (touches.size() != 2) return;
    const Vec2 span = touches[0].position - touches[1].position;
    const Vec2 lastSpan = span - (touches[0].delta - touches[1].delta);
    float& size = camera->lens.orthographicSize;
    size = std::max(size + (glm::length(lastSpan) - glm::length(span)) * orthoZoomSpeed, kSmallestSize);
}

}  // namespace wl
