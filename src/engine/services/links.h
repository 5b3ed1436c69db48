#pragma once

#include <string>

namespace wl {

/// Logs "Open link: " and the address, and shows the page in the user's browser unless the clock is
/// virtual. Anything but an http or https address is refused with a warning.
void OpenLink(const std::string& url);

}  // namespace wl
