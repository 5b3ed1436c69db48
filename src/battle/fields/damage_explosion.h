#pragma once

#include "engine/world/component.h"

namespace wl {

/// Marks the object that shows a blast.
class DamageExplosion : public Component {};

}  // namespace wl
