#pragma once

#include "engine/world/math.h"

/// The picture's size in pixels: 1280 x 720 until the window or the driver says otherwise.
namespace wl::Screen {

/// Each side is at least one pixel.
void SetSize(int width, int height);

Vec2 Size();
/// Width over height.
float Aspect();

}  // namespace wl::Screen
