#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_MISSION_COLUMNS(COLUMN)  \
    COLUMN(int, _key, Read)         \
    COLUMN(int, _name_key, Read)    \
    COLUMN(Text, _sprite, Read)     \
    COLUMN(int, _dec_count, Unread) \
    COLUMN(int, _dec_key1, Read)    \
    COLUMN(int, _dec_key2, Read)    \
    COLUMN(int, _dec_key3, Read)    \
    COLUMN(int, _dec_key4, Read)    \
    COLUMN(int, _dec_key5, Read)    \
    COLUMN(int, _reward_type, Read) \
    COLUMN(int, _reward_value, Read)

/// Missions. `_dec_key1` to `_dec_key5` are the bot's deck; `_reward_value` is also the difficulty.
WL_TABLE(table_mission, WL_MISSION_COLUMNS);

}  // namespace TORVA::TBL
