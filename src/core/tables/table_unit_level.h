/*
 * Defines a wide row that carries nine levels of a unit card, as a list for WL_TABLE. Each level
 * has the same five columns: card, cost and the increases of attack, hit points and range.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// The layout matches table_skill_level: `_key` and nine groups of five make 46 columns, and level
// 4 begins at column 17. The last three columns of a group differ in meaning, however, so code
// written for one table cannot take the other's by position. Only `_key` is marked Read; the costs
// and increases are all Unread.
#define WL_UNIT_LEVEL_COLUMNS(COLUMN)    \
    COLUMN(int, _key, Read)              \
    COLUMN(int, _lv1_card, Unread)       \
    COLUMN(int, _lv1_cost, Unread)       \
    COLUMN(int, _lv1_attack_inc, Unread) \
    COLUMN(int, _lv1_hp_inc, Unread)     \
    COLUMN(int, _lv1_range_inc, Unread)  \
    COLUMN(int, _lv2_card, Unread)       \
    COLUMN(int, _lv2_cost, Unread)       \
    COLUMN(int, _lv2_attack_inc, Unread) \
    COLUMN(int, _lv2_hp_inc, Unread)     \
    COLUMN(int, _lv2_range_inc, Unread)  \
    COLUMN(int, _lv3_card, Unread)       \
    COLUMN(int, _lv3_cost, Unread)       \
    COLUMN(int, _lv3_attack_inc, Unread) \
    COLUMN(int, _lv3_hp_inc, Unread)     \
    COLUMN(int, _lv3_range_inc, Unread)  \
    COLUMN(int, _lv4_card, Unread)       \
    COLUMN(int, _lv4_cost, Unread)       \
    COLUMN(int, _lv4_attack_inc, Unread) \
    COLUMN(int, _lv4_hp_inc, Unread)     \
    COLUMN(int, _lv4_range_inc, Unread)  \
    COLUMN(int, _lv5_card, Unread)       \
    COLUMN(int, _lv5_cost, Unread)       \
    COLUMN(int, _lv5_attack_inc, Unread) \
    COLUMN(int, _lv5_hp_inc, Unread)     \
    COLUMN(int, _lv5_range_inc, Unread)  \
    COLUMN(int, _lv6_card, Unread)       \
    COLUMN(int, _lv6_cost, Unread)       \
    COLUMN(int, _lv6_attack_inc, Unread) \
    COLUMN(int, _lv6_hp_inc, Unread)     \
    COLUMN(int, _lv6_range_inc, Unread)  \
    COLUMN(int, _lv7_card, Unread)       \
    COLUMN(int, _lv7_cost, Unread)       \
    COLUMN(int, _lv7_attack_inc, Unread) \
    COLUMN(int, _lv7_hp_inc, Unread)     \
    COLUMN(int, _lv7_range_inc, Unread)  \
    COLUMN(int, _lv8_card, Unread)       \
    COLUMN(int, _lv8_cost, Unread)       \
    COLUMN(int, _lv8_attack_inc, Unread) \
    COLUMN(int, _lv8_hp_inc, Unread)     \
    COLUMN(int, _lv8_range_inc, Unread)  \
    COLUMN(int, _lv9_card, Unread)       \
    COLUMN(int, _lv9_cost, Unread)       \
    COLUMN(int, _lv9_attack_inc, Unread) \
    COLUMN(int, _lv9_hp_inc, Unread)     \
    COLUMN(int, _lv9_range_inc, Unread)

/// The collection levels of unit cards.
WL_TABLE(table_unit_level, WL_UNIT_LEVEL_COLUMNS);

}  // namespace TORVA::TBL
