#pragma once

#include <vector>

#include "engine/room/net_value.h"
#include "protocol/messages.h"

/// Between the game's values and those on the wire.
namespace wl {

bool AreFinite(const NetValues& values);
std::vector<wire::Value> ToWire(const NetValues& values);
NetValues FromWire(const std::vector<wire::Value>& values);

wire::Pose ToWire(const Vec3& position, const Quat& rotation);
Vec3 PositionOf(const wire::Pose& pose);
Quat RotationOf(const wire::Pose& pose);

}  // namespace wl
