#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wl::server {

/// The form in which names are compared: composed, and without regard to case. Nothing unless the name
/// is 1 to 12 characters of UTF-8, none of them a control character.
std::optional<std::string> NameKey(std::string_view nickname);

}  // namespace wl::server
