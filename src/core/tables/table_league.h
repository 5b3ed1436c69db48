#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_LEAGUE_COLUMNS(COLUMN) \
    COLUMN(int, _key)             \
    COLUMN(Text, _name_key)       \
    COLUMN(Text, _dec_key)        \
    COLUMN(Text, _icon)           \
    COLUMN(int, _league_point)    \
    COLUMN(int, _win_point)       \
    COLUMN(int, _lose_point)      \
    COLUMN(int, _draw_point)      \
    COLUMN(int, _league_reward1)  \
    COLUMN(int, _league_reward2)  \
    COLUMN(int, _league_reward3)  \
    COLUMN(int, _win_rate_50)     \
    COLUMN(int, _win_rate_60)     \
    COLUMN(int, _win_rate_70)     \
    COLUMN(int, _win_rate_80)     \
    COLUMN(int, _win_rate_90)

/// Leagues, from the lowest up. The client shows the icon; the points are the server's.
WL_TABLE(table_league, WL_LEAGUE_COLUMNS);

}  // namespace TORVA::TBL
