/*
 * Fills a player's card from plain values, without opening it: first who he is, then his deck slot
 * by slot.
 */
#include "lobby/rank/popup_match_deck.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/rank/player_row.h"

namespace wl {

void PopupMatchDeck::Init(const std::vector<int>& keys, const std::string& country, int level,
                          const std::string& nickname, int point, int grade_key) {
    PlayerArt{*m_country, *m_level, *m_nickname, *m_point, *m_leagueIcon}.Draw(country, level, nickname,
                                                                               point, grade_key);
    // With 3 keys and 5 slots, slots 0 to 2 are drawn and slots 3 and 4 are cleared.
    for (std::size_t i = 0; i < m_Deck.size(); ++i)
        i < keys.size() ? m_Deck[i]->Init(keys[i]) : m_Deck[i]->Clear();
}

}  // namespace wl
