#pragma once

#include <string>

namespace wl {

/// A request's path for the log: without the sign-in identity.
std::string RedactPath(const std::string& path);

/// A request or an answer for the log: with the session, the sign-in identity and the push token
/// emptied. The text need not be whole or well-formed.
std::string RedactJson(std::string text);

}  // namespace wl
