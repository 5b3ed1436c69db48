#pragma once

#include <string>
#include <string_view>

namespace wl {

/// Percent-encodes all but the unreserved characters, so that the text is one segment of a path.
std::string EncodeUrlSegment(std::string_view text);

}  // namespace wl
