#pragma once

#include "engine/world/component.h"

namespace wl {

/// Mark an object as a point of that side's lanes. They do nothing in play.
class EditorBlueWaypoint : public Component {};
class EditorRedWaypoint : public Component {};

}  // namespace wl
