/*
 * Puts together a made-up opponent's record from the player's level, points and league and from
 * random table rows, and still returns one when the tables are empty.
 */
#include "battle_scene/scenes/bot_opponent.h"

#include <algorithm>

#include "core/common/com_util.h"
#include "core/player/user_info.h"
#include "core/tables/table_ai.h"
#include "core/tables/table_ai_deck.h"
#include "engine/world/log.h"
#include "engine/world/random.h"

namespace wl {
namespace {

using namespace TORVA::TBL;

// Keys 101 to 103 give 1, 104 to 106 give 2, and any other key, below 101 as well, gives 3.
int DeckLevelOf(int nLeagueKey) {
    if (nLeagueKey >= 101 && nLeagueKey <= 103) return 1;
    return nLeagueKey >= 104 && nLeagueKey <= 106 ? 2 : 3;
}

// A league without decks of its own borrows any deck, and with none at all the bot sends only minions.
std::vector<int> DrawDeck(int nLevel) {
    // A copy, since the rows of other levels are erased from it and the table must stay whole.
    auto decks = table_ai_deck::Data::_list;
    std::erase_if(decks, [&](const auto& row) { return row->_level != nLevel; });
    if (decks.empty()) {
        Log::Error("table_ai_deck has no deck of level {}", nLevel);
        decks = table_ai_deck::Data::_list;
    }
    if (decks.empty()) return {};
    const auto& deck = *Random::Pick(decks);
    return {deck._deck_card1, deck._deck_card2, deck._deck_card3, deck._deck_card4, deck._deck_card5};
}

}  // namespace

ResInGameOtherAccount DrawBotOpponent(const CUserInfo& cPlayer) {
    ResInGameOtherAccount cBot;
    cBot.account_sid = -1;
    if (const auto& personas = table_ai::Data::_list; !personas.empty()) {
        const auto& persona = *Random::Pick(personas);
        cBot.nickname = ComUtil::GetString(persona._name);
        cBot.country = persona._country;
    } else {
        Log::Error("table_ai has no rows; the bot goes without a name");
    }
    // A level 1 player and a draw of -1 make 0, which is raised to 1.
    cBot.master_level = std::max(cPlayer.nLevel + Random::Range(-1, 2), 1);
    cBot.league_point = cPlayer.point;
    cBot.decks = DrawDeck(DeckLevelOf(cPlayer.league_key));
    return cBot;
}

}  // namespace wl
