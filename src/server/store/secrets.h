#pragma once

#include <string>
#include <string_view>

namespace wl::server {

/// 256 random bits in hexadecimal.
std::string NewSecret();

/// The only form in which sessions, sign-in identities and push tokens are stored. All three are long
/// and random, so a plain hash hides them.
std::string HashSecret(std::string_view secret);

}  // namespace wl::server
