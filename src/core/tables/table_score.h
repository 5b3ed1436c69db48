#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_SCORE_COLUMNS(COLUMN) \
    COLUMN(int, _key)            \
    COLUMN(Byte, _gain_way)      \
    COLUMN(int, _gain_way_value) \
    COLUMN(int, _gain_score)     \
    COLUMN(int, _score_type)

/// Scoring rules. Not loaded by the game.
WL_TABLE(table_score, WL_SCORE_COLUMNS);

}  // namespace TORVA::TBL
