#pragma once

namespace wl {

/// The sides of a match. The numbers travel in the web API.
enum class ETeam { Red, Blue, Neutral, End };

}  // namespace wl
