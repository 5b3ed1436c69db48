/*
 * Converts between Unix time and text or calendar fields in the local time zone.
 */
#include "base/dates.h"

#include <ctime>

namespace wl {
namespace {

constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";

std::tm Local(UnixTime time) {
    const std::time_t seconds = time;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

std::string Format(UnixTime time, const char* format) {
    const std::tm fields = Local(time);
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

}  // namespace

std::string FormatLocalTime(UnixTime time) { return Format(time, kTimeFormat); }

std::string FormatLocalDate(UnixTime time) { return Format(time, "%Y-%m-%d"); }

std::optional<UnixTime> ParseLocalTime(std::string_view text) {
    // strptime needs a terminating zero, which a string_view need not have.
    const std::string terminated(text);
    std::tm fields{};
    const char* rest = strptime(terminated.c_str(), kTimeFormat, &fields);
    // Text left over after the seconds is refused.
    if (!rest || *rest) return std::nullopt;
    // A negative value makes mktime work out daylight saving itself; 0 would declare it off, even
    // in summer.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

int LocalDayOfMonth(UnixTime time) { return Local(time).tm_mday; }

}  // namespace wl
