#include "content/models/creatures/creatures.h"

namespace wl {

std::vector<const CreatureDef*> AllCreatures() {
    return {
        &kSunBear,
    };
}

}  // namespace wl
