#pragma once

#include "base/team.h"

namespace wl::keys {

inline constexpr ETeam kRed = ETeam::Red;
inline constexpr ETeam kBlue = ETeam::Blue;
inline constexpr ETeam kNeutral = ETeam::Neutral;

inline constexpr int kSloth = 1001;  ///< Slow, sturdy and plain.
inline constexpr int kFox = 1002;
inline constexpr int kPangolins = 1005;
inline constexpr int kDragonfly = 1006;
inline constexpr int kAntelope = 1012;
inline constexpr int kBees = 1017;
inline constexpr int kPhoenix = 1018;
inline constexpr int kSquirrel = 5001;
inline constexpr int kFrog = 5002;

inline constexpr int kOverkill = 100000;

}  // namespace wl::keys
