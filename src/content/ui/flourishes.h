#pragma once

#include "content/ui/theme/style.h"
#include "engine/ui/sprite.h"

/// Light and motion for pages. All of it is widgets, so a popup covers it like the rest of its page.
namespace wl::Theme {

Sprite& AddGlow(Object& parent, const Box& box, const Color& color);
/// Sparkles scattered over the area, each coming and going at its own pace.
void AddTwinkles(Object& parent, const Box& area, int count, const Color& color = kWhite);

// Each of these moves the object about the pose that it has now.
void Bob(Object& object, float height, float seconds);
void Pulse(Object& object, float growth, float seconds);
/// Once, when the object is first shown, from `offset` away.
void SlideIn(Object& object, const Vec2& offset, float seconds = 0.3f);
/// Once, when the object is first shown, from that many times its size.
void ZoomIn(Object& object, float scale, float seconds = 0.3f, float delay = 0);

}  // namespace wl::Theme
