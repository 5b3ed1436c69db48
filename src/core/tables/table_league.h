#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_LEAGUE_COLUMNS(COLUMN)        \
    COLUMN(int, _key, Read)              \
    COLUMN(Text, _name_key, Unread)      \
    COLUMN(Text, _dec_key, Unread)       \
    COLUMN(Text, _icon, Read)            \
    COLUMN(int, _league_point, Read)     \
    COLUMN(int, _win_point, Read)        \
    COLUMN(int, _lose_point, Read)       \
    COLUMN(int, _draw_point, Read)       \
    COLUMN(int, _league_reward1, Read)   \
    COLUMN(int, _league_reward2, Read)   \
    COLUMN(int, _league_reward3, Unread) \
    COLUMN(int, _win_rate_50, Unread)    \
    COLUMN(int, _win_rate_60, Unread)    \
    COLUMN(int, _win_rate_70, Unread)    \
    COLUMN(int, _win_rate_80, Unread)    \
    COLUMN(int, _win_rate_90, Unread)

/// Leagues, from the lowest up. The client shows the icon; the points are the server's.
WL_TABLE(table_league, WL_LEAGUE_COLUMNS);

}  // namespace TORVA::TBL
