#pragma once

#include "engine/world/math.h"

namespace wl {

/// Blue's half of the field; the centre line belongs to Red.
inline bool IsBlue(const Vec3& pos) { return pos.z > 0; }

// Random spots where a bot places its units: by its base, or forward in a lane whose tower it holds.
Vec3 GetBlueBaseTop();
Vec3 GetBlueBaseBottom();
Vec3 GetBlueTop();
Vec3 GetBlueBottom();
Vec3 GetRedBaseTop();
Vec3 GetRedBaseBottom();
Vec3 GetRedTop();
Vec3 GetRedBottom();

}  // namespace wl
