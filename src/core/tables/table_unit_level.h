#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_UNIT_LEVEL_COLUMNS(COLUMN) \
    COLUMN(int, _key)                 \
    COLUMN(int, _lv1_card)            \
    COLUMN(int, _lv1_cost)            \
    COLUMN(int, _lv1_attack_inc)      \
    COLUMN(int, _lv1_hp_inc)          \
    COLUMN(int, _lv1_range_inc)       \
    COLUMN(int, _lv2_card)            \
    COLUMN(int, _lv2_cost)            \
    COLUMN(int, _lv2_attack_inc)      \
    COLUMN(int, _lv2_hp_inc)          \
    COLUMN(int, _lv2_range_inc)       \
    COLUMN(int, _lv3_card)            \
    COLUMN(int, _lv3_cost)            \
    COLUMN(int, _lv3_attack_inc)      \
    COLUMN(int, _lv3_hp_inc)          \
    COLUMN(int, _lv3_range_inc)       \
    COLUMN(int, _lv4_card)            \
    COLUMN(int, _lv4_cost)            \
    COLUMN(int, _lv4_attack_inc)      \
    COLUMN(int, _lv4_hp_inc)          \
    COLUMN(int, _lv4_range_inc)       \
    COLUMN(int, _lv5_card)            \
    COLUMN(int, _lv5_cost)            \
    COLUMN(int, _lv5_attack_inc)      \
    COLUMN(int, _lv5_hp_inc)          \
    COLUMN(int, _lv5_range_inc)       \
    COLUMN(int, _lv6_card)            \
    COLUMN(int, _lv6_cost)            \
    COLUMN(int, _lv6_attack_inc)      \
    COLUMN(int, _lv6_hp_inc)          \
    COLUMN(int, _lv6_range_inc)       \
    COLUMN(int, _lv7_card)            \
    COLUMN(int, _lv7_cost)            \
    COLUMN(int, _lv7_attack_inc)      \
    COLUMN(int, _lv7_hp_inc)          \
    COLUMN(int, _lv7_range_inc)       \
    COLUMN(int, _lv8_card)            \
    COLUMN(int, _lv8_cost)            \
    COLUMN(int, _lv8_attack_inc)      \
    COLUMN(int, _lv8_hp_inc)          \
    COLUMN(int, _lv8_range_inc)       \
    COLUMN(int, _lv9_card)            \
    COLUMN(int, _lv9_cost)            \
    COLUMN(int, _lv9_attack_inc)      \
    COLUMN(int, _lv9_hp_inc)          \
    COLUMN(int, _lv9_range_inc)

/// The collection levels of unit cards.
WL_TABLE(table_unit_level, WL_UNIT_LEVEL_COLUMNS);

}  // namespace TORVA::TBL
