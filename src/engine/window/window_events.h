#pragma once

union SDL_Event;

namespace wl {

/// Passes a pointer, touch, key or text event on to `InputFeed`. `pixelsPerPoint` is the display's density.
void FeedInput(const SDL_Event& event, float pixelsPerPoint);

}  // namespace wl
