/*
 * Keeps the picture's size in `RenderState`, raising each side to at least 1 so `Aspect` has no
 * zero height to divide by.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/render/render_state.h"

namespace wl::Screen {

void SetSize(int width, int height) {
    RenderState::Current().screenSize = {std::max(width, 1), std::max(height, 1)};
}

Vec2 Size() { return RenderState::Current().screenSize; }
float Aspect() { return Size().x / Size().y; }

}  // namespace wl::Screen
