/*
 * Defines a wide row that carries all nine levels of a skill card side by side, as a list for
 * WL_TABLE. Every level repeats the same five columns: card, cost, effect value, effect range and
 * cooltime reduction.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// The level is part of the column name, not of the key, so level 3 costs are in `_lv3_cost` of the
// card's own row, and a tenth level would need five new columns. With `_key` counted as column 1,
// level n starts at column 5n - 3: level 1 at 2, level 3 at 12, and level 9 at 42, which ends the
// row at 46.
#define WL_SKILL_LEVEL_COLUMNS(COLUMN)        \
    COLUMN(int, _key, Read)                   \
    COLUMN(int, _lv1_card, Unread)            \
    COLUMN(int, _lv1_cost, Unread)            \
    COLUMN(int, _lv1_effect_value, Unread)    \
    COLUMN(int, _lv1_effect_range, Unread)    \
    COLUMN(int, _lv1_cooltime_reduce, Unread) \
    COLUMN(int, _lv2_card, Unread)            \
    COLUMN(int, _lv2_cost, Unread)            \
    COLUMN(int, _lv2_effect_value, Unread)    \
    COLUMN(int, _lv2_effect_range, Unread)    \
    COLUMN(int, _lv2_cooltime_reduce, Unread) \
    COLUMN(int, _lv3_card, Unread)            \
    COLUMN(int, _lv3_cost, Unread)            \
    COLUMN(int, _lv3_effect_value, Unread)    \
    COLUMN(int, _lv3_effect_range, Unread)    \
    COLUMN(int, _lv3_cooltime_reduce, Unread) \
    COLUMN(int, _lv4_card, Unread)            \
    COLUMN(int, _lv4_cost, Unread)            \
    COLUMN(int, _lv4_effect_value, Unread)    \
    COLUMN(int, _lv4_effect_range, Unread)    \
    COLUMN(int, _lv4_cooltime_reduce, Unread) \
    COLUMN(int, _lv5_card, Unread)            \
    COLUMN(int, _lv5_cost, Unread)            \
    COLUMN(int, _lv5_effect_value, Unread)    \
    COLUMN(int, _lv5_effect_range, Unread)    \
    COLUMN(int, _lv5_cooltime_reduce, Unread) \
    COLUMN(int, _lv6_card, Unread)            \
    COLUMN(int, _lv6_cost, Unread)            \
    COLUMN(int, _lv6_effect_value, Unread)    \
    COLUMN(int, _lv6_effect_range, Unread)    \
    COLUMN(int, _lv6_cooltime_reduce, Unread) \
    COLUMN(int, _lv7_card, Unread)            \
    COLUMN(int, _lv7_cost, Unread)            \
    COLUMN(int, _lv7_effect_value, Unread)    \
    COLUMN(int, _lv7_effect_range, Unread)    \
    COLUMN(int, _lv7_cooltime_reduce, Unread) \
    COLUMN(int, _lv8_card, Unread)            \
    COLUMN(int, _lv8_cost, Unread)            \
    COLUMN(int, _lv8_effect_value, Unread)    \
    COLUMN(int, _lv8_effect_range, Unread)    \
    COLUMN(int, _lv8_cooltime_reduce, Unread) \
    COLUMN(int, _lv9_card, Unread)            \
    COLUMN(int, _lv9_cost, Unread)            \
    COLUMN(int, _lv9_effect_value, Unread)    \
    COLUMN(int, _lv9_effect_range, Unread)    \
    COLUMN(int, _lv9_cooltime_reduce, Unread)

/// The collection levels of skill cards. Not loaded by the game.
WL_TABLE(table_skill_level, WL_SKILL_LEVEL_COLUMNS);

}  // namespace TORVA::TBL
