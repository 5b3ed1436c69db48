#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_TIME_EXP_COLUMNS(COLUMN)  \
    COLUMN(int, _key, Read)          \
    COLUMN(float, _time_con, Unread) \
    COLUMN(int, _take_exp, Unread)

/// Experience granted as a match goes on. Not loaded by the game.
WL_TABLE(table_time_exp, WL_TIME_EXP_COLUMNS);

}  // namespace TORVA::TBL
