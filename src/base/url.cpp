/*
 * Percent-encodes text byte by byte, so "a b/c" becomes "a%20b%2Fc".
 */
#include "base/url.h"

#include <fmt/core.h>

namespace wl {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string EncodeUrlSegment(std::string_view text) {
    std::string segment;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being formatted as negative numbers.
        segment +=
            IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return segment;
}

}  // namespace wl
