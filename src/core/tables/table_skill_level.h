#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_SKILL_LEVEL_COLUMNS(COLUMN) \
    COLUMN(int, _key)                  \
    COLUMN(int, _lv1_card)             \
    COLUMN(int, _lv1_cost)             \
    COLUMN(int, _lv1_effect_value)     \
    COLUMN(int, _lv1_effect_range)     \
    COLUMN(int, _lv1_cooltime_reduce)  \
    COLUMN(int, _lv2_card)             \
    COLUMN(int, _lv2_cost)             \
    COLUMN(int, _lv2_effect_value)     \
    COLUMN(int, _lv2_effect_range)     \
    COLUMN(int, _lv2_cooltime_reduce)  \
    COLUMN(int, _lv3_card)             \
    COLUMN(int, _lv3_cost)             \
    COLUMN(int, _lv3_effect_value)     \
    COLUMN(int, _lv3_effect_range)     \
    COLUMN(int, _lv3_cooltime_reduce)  \
    COLUMN(int, _lv4_card)             \
    COLUMN(int, _lv4_cost)             \
    COLUMN(int, _lv4_effect_value)     \
    COLUMN(int, _lv4_effect_range)     \
    COLUMN(int, _lv4_cooltime_reduce)  \
    COLUMN(int, _lv5_card)             \
    COLUMN(int, _lv5_cost)             \
    COLUMN(int, _lv5_effect_value)     \
    COLUMN(int, _lv5_effect_range)     \
    COLUMN(int, _lv5_cooltime_reduce)  \
    COLUMN(int, _lv6_card)             \
    COLUMN(int, _lv6_cost)             \
    COLUMN(int, _lv6_effect_value)     \
    COLUMN(int, _lv6_effect_range)     \
    COLUMN(int, _lv6_cooltime_reduce)  \
    COLUMN(int, _lv7_card)             \
    COLUMN(int, _lv7_cost)             \
    COLUMN(int, _lv7_effect_value)     \
    COLUMN(int, _lv7_effect_range)     \
    COLUMN(int, _lv7_cooltime_reduce)  \
    COLUMN(int, _lv8_card)             \
    COLUMN(int, _lv8_cost)             \
    COLUMN(int, _lv8_effect_value)     \
    COLUMN(int, _lv8_effect_range)     \
    COLUMN(int, _lv8_cooltime_reduce)  \
    COLUMN(int, _lv9_card)             \
    COLUMN(int, _lv9_cost)             \
    COLUMN(int, _lv9_effect_value)     \
    COLUMN(int, _lv9_effect_range)     \
    COLUMN(int, _lv9_cooltime_reduce)

/// The collection levels of skill cards. Not loaded by the game.
WL_TABLE(table_skill_level, WL_SKILL_LEVEL_COLUMNS);

}  // namespace TORVA::TBL
