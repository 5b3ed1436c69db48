#include "battle_scene/scenes/bot_opponent.h"

#include <algorithm>

#include "core/common/com_util.h"
#include "core/player/user_info.h"
#include "core/tables/table_ai.h"
#include "core/tables/table_ai_deck.h"
#include "engine/world/random.h"

namespace wl {
namespace {

using namespace TORVA::TBL;

int DeckLevelOf(int nLeagueKey) {
    if (nLeagueKey >= 101 && nLeagueKey <= 103) return 1;
    return nLeagueKey >= 104 && nLeagueKey <= 106 ? 2 : 3;
}

std::vector<int> DrawDeck(int nLevel) {
    auto decks = table_ai_deck::Data::_list;
    std::erase_if(decks, [&](const auto& row) { return row->_level != nLevel; });
    const auto& deck = *Random::Pick(decks);
    return {deck._deck_card1, deck._deck_card2, deck._deck_card3, deck._deck_card4, deck._deck_card5};
}

}  // namespace

ResInGameOtherAccount DrawBotOpponent(const CUserInfo& cPlayer) {
    const auto& persona = *Random::Pick(table_ai::Data::_list);
    ResInGameOtherAccount cBot;
    cBot.account_sid = -1;
    cBot.nickname = ComUtil::GetString(persona._name);
    cBot.country = persona._country;
    cBot.master_level = std::max(cPlayer.nLevel + Random::Range(-1, 2), 1);
    cBot.league_point = cPlayer.point;
    cBot.decks = DrawDeck(DeckLevelOf(cPlayer.league_key));
    return cBot;
}

}  // namespace wl
