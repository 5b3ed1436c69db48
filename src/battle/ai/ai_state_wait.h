#pragma once

#include "engine/world/component.h"

namespace wl {

/// Despite its name no state of the machine: a component without behaviour, which no entity carries.
class AIStateWait : public Component {};

}  // namespace wl
