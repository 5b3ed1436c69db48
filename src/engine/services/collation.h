#pragma once

#include <string_view>

namespace wl {

/// Whether the UTF-8 text `a` comes before `b` in a dictionary of the device's language.
bool CollatesBefore(std::string_view a, std::string_view b);

}  // namespace wl
