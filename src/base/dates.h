#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wl {

/// Seconds since 1970.
using UnixTime = std::int64_t;

/// "yyyy-MM-dd HH:mm:ss" in the local time zone.
std::string FormatLocalTime(UnixTime time);

/// "yyyy-MM-dd" in the local time zone.
std::string FormatLocalDate(UnixTime time);

/// Reads what `FormatLocalTime` writes; nothing for any other text.
std::optional<UnixTime> ParseLocalTime(std::string_view text);

int LocalDayOfMonth(UnixTime time);

}  // namespace wl
