#pragma once

namespace wl {

/// The application's version, as the client reports it and the server expects it.
inline constexpr const char* kAppVersion = "211";

}  // namespace wl
