/*
 * Writes one player's details into widgets that the caller lends by reference, so a row and a card
 * share the same look, such as "LV.7" for level 7.
 */
#include "lobby/rank/player_row.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/common/item_art.h"

namespace wl {

void PlayerArt::Draw(const std::string& country, int level, const std::string& nickname, int points,
                     int leagueKey) const {
    flag.SetSprite(country);
    levelText.SetText("LV." + std::to_string(level));
    name.SetText(nickname);
    pointsText.SetText(std::to_string(points));
    DrawLeague(league, leagueKey);
}

}  // namespace wl
