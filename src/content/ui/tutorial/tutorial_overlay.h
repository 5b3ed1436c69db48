#pragma once

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

/// Always in the same place on the screen.
Object& AddSkipButton(Object& parent, Callback<> onClick);

void RegisterTutorialOverlay();

}  // namespace wl
