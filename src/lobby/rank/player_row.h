#pragma once

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Label;
class Sprite;

/// Hears a row's index, and the place in the world for its menu.
using RowCallback = Callback<int, const Vec3&>;

// The lists show a gain in red and a loss in blue.
inline constexpr Color kGainColor = Rgb(233, 56, 56);
inline constexpr Color kLossColor = Rgb(28, 124, 255);

/// The widgets that say who a player is, on a row or on his card.
struct PlayerArt {
    void Draw(const std::string& country, int level, const std::string& nickname, int points,
              int leagueKey) const;

    Sprite& flag;
    Label& levelText;
    Label& name;
    Label& pointsText;
    Sprite& league;
};

}  // namespace wl
