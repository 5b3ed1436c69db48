#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_ACCOUNT_COLUMNS(COLUMN)    \
    COLUMN(int, _key)                 \
    COLUMN(int, _levelup_exp)         \
    COLUMN(Text, _level_tier)         \
    COLUMN(Text, _level_icon)         \
    COLUMN(Text, _level_effect)       \
    COLUMN(int, _win_exp)             \
    COLUMN(int, _lose_exp)            \
    COLUMN(int, _draw_exp)            \
    COLUMN(int, _win_GP)              \
    COLUMN(int, _lose_GP)             \
    COLUMN(int, _draw_GP)             \
    COLUMN(int, _level_reward1)       \
    COLUMN(int, _level_reward_value1) \
    COLUMN(int, _level_reward2)       \
    COLUMN(int, _level_reward_value2) \
    COLUMN(int, _level_reward3)       \
    COLUMN(int, _level_reward_value3) \
    COLUMN(Byte, _level_reward_receive)

/// Player levels; the key is the level.
WL_TABLE(table_account, WL_ACCOUNT_COLUMNS);

}  // namespace TORVA::TBL
