#pragma once

#include "engine/ui/sprite.h"
#include "engine/world/clock.h"

namespace wl {

/// Takes this frame off a cool time and shows what is left of it. True while some is left.
inline bool CountDown(float& fLeft, float fTotal, Sprite& sprFill) {
    fLeft -= Clock::Delta();
    sprFill.SetAmount(fTotal > 0 ? fLeft / fTotal : 0);
    return fLeft > 0;
}

}  // namespace wl
