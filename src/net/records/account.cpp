#include "net/records/account.h"

#include <fmt/core.h>

namespace wl::api {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string LoginPath(std::string_view accountId) {
    std::string path(kLoginPathStart);
    for (const char c : accountId) {
        path += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return path.append(kLoginPathEnd);
}

}  // namespace wl::api
