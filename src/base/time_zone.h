#pragma once

#include <ctime>

#include "base/dates.h"

namespace wl {

/// The dates of an API answer are in the server's time zone. This header of it holds that zone's `UtcOffset`.
inline constexpr const char* kUtcOffsetHeader = "UTC-Offset";

/// How many seconds the local time is ahead of UTC at that moment.
inline int UtcOffset(UnixTime time) {
    const std::time_t seconds = time;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return static_cast<int>(fields.tm_gmtoff);
}

}  // namespace wl
