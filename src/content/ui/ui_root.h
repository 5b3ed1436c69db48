#pragma once

namespace wl {

/// Registers "UI/UIRoot", which holds a scene's gauges, pages and popups.
void RegisterUiRoot();

}  // namespace wl
