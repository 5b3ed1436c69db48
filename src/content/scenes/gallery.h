#pragma once

namespace wl {

/// Registers "Gallery", a developer's scene that shows every piece of the UI theme at work.
void RegisterGallery();

}  // namespace wl
