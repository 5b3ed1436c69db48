#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_MISSION_COLUMNS(COLUMN) \
    COLUMN(int, _key)              \
    COLUMN(int, _name_key)         \
    COLUMN(Text, _sprite)          \
    COLUMN(int, _dec_count)        \
    COLUMN(int, _dec_key1)         \
    COLUMN(int, _dec_key2)         \
    COLUMN(int, _dec_key3)         \
    COLUMN(int, _dec_key4)         \
    COLUMN(int, _dec_key5)         \
    COLUMN(int, _reward_type)      \
    COLUMN(int, _reward_value)

/// Missions. `_dec_key1` to `_dec_key5` are the bot's deck; `_reward_value` is also the difficulty.
WL_TABLE(table_mission, WL_MISSION_COLUMNS);

}  // namespace TORVA::TBL
