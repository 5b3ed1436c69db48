#pragma once

namespace wl {

/// Everything under "Effects/" that shows on the battlefield.
void RegisterEffects();

}  // namespace wl
