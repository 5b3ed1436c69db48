/*
 * Lists the columns of the player level table, from which WL_TABLE generates the row type and its
 * reading and writing.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// The file holds no column names, so reordering lines or changing a type misreads existing files.
// An Unread column still takes up its bytes there, but its field is renamed, as in
// _level_tier_unread.
#define WL_ACCOUNT_COLUMNS(COLUMN)          \
    COLUMN(int, _key, Read)                 \
    COLUMN(int, _levelup_exp, Read)         \
    COLUMN(Text, _level_tier, Unread)       \
    COLUMN(Text, _level_icon, Unread)       \
    COLUMN(Text, _level_effect, Unread)     \
    COLUMN(int, _win_exp, Read)             \
    COLUMN(int, _lose_exp, Read)            \
    COLUMN(int, _draw_exp, Read)            \
    COLUMN(int, _win_GP, Read)              \
    COLUMN(int, _lose_GP, Read)             \
    COLUMN(int, _draw_GP, Read)             \
    COLUMN(int, _level_reward1, Read)       \
    COLUMN(int, _level_reward_value1, Read) \
    COLUMN(int, _level_reward2, Read)       \
    COLUMN(int, _level_reward_value2, Read) \
    COLUMN(int, _level_reward3, Read)       \
    COLUMN(int, _level_reward_value3, Read) \
    COLUMN(Byte, _level_reward_receive, Unread)

/// Player levels; the key is the level.
WL_TABLE(table_account, WL_ACCOUNT_COLUMNS);

}  // namespace TORVA::TBL
