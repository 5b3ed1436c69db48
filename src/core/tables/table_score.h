#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_SCORE_COLUMNS(COLUMN)         \
    COLUMN(int, _key, Read)              \
    COLUMN(Byte, _gain_way, Unread)      \
    COLUMN(int, _gain_way_value, Unread) \
    COLUMN(int, _gain_score, Unread)     \
    COLUMN(int, _score_type, Unread)

/// Scoring rules. Not loaded by the game.
WL_TABLE(table_score, WL_SCORE_COLUMNS);

}  // namespace TORVA::TBL
