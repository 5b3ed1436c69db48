#pragma once

namespace wl {

/// Registers the scenes "Intro" and "Loding".
void RegisterStartupScenes();

}  // namespace wl
