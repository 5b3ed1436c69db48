#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_AI_DECK_COLUMNS(COLUMN) \
    COLUMN(int, _key, Read)        \
    COLUMN(int, _deck_card1, Read) \
    COLUMN(int, _deck_card2, Read) \
    COLUMN(int, _deck_card3, Read) \
    COLUMN(int, _deck_card4, Read) \
    COLUMN(int, _deck_card5, Read) \
    COLUMN(int, _level, Read)

/// The decks of bot opponents, by bot level 1 to 3.
WL_TABLE(table_ai_deck, WL_AI_DECK_COLUMNS);

}  // namespace TORVA::TBL
