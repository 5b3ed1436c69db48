#pragma once

#include <string>
#include <string_view>

#include "core/common/settings.h"

namespace wl {

/// The settings of a TOML text. Its `server` sets every address and its other keys one each; a `server`
/// given here overrides them all. Throws `std::runtime_error` for a text or an address that is wrong.
Settings ReadSettings(std::string_view toml, const std::string& server = {});

struct Endpoint {
    std::string host;
    int port = 0;
};

/// Splits "HOST:PORT". Throws `std::runtime_error` for anything else.
Endpoint ParseEndpoint(const std::string& address);

}  // namespace wl
