#pragma once

#include <vector>

namespace wl {

struct CreatureDef;

extern const CreatureDef kSunBear;

/// Every creature above.
std::vector<const CreatureDef*> AllCreatures();

}  // namespace wl
