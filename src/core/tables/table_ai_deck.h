#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_AI_DECK_COLUMNS(COLUMN) \
    COLUMN(int, _key)              \
    COLUMN(int, _deck_card1)       \
    COLUMN(int, _deck_card2)       \
    COLUMN(int, _deck_card3)       \
    COLUMN(int, _deck_card4)       \
    COLUMN(int, _deck_card5)       \
    COLUMN(int, _level)

/// The decks of bot opponents, by bot level 1 to 3.
WL_TABLE(table_ai_deck, WL_AI_DECK_COLUMNS);

}  // namespace TORVA::TBL
