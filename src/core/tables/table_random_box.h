/*
 * Defines a box row with room for five drop groups, each a group column with its own minimum and
 * maximum, as a list for WL_TABLE.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// The groups are fixed columns, so a sixth would need three more entries here rather than another
// row. `_name_key` is int while `_dec_key` is Text.
#define WL_RANDOM_BOX_COLUMNS(COLUMN)     \
    COLUMN(int, _key, Read)               \
    COLUMN(int, _name_key, Unread)        \
    COLUMN(Text, _dec_key, Unread)        \
    COLUMN(Text, _icon, Unread)           \
    COLUMN(Text, _box_type, Unread)       \
    COLUMN(int, _box_value, Unread)       \
    COLUMN(int, _drop_group1, Unread)     \
    COLUMN(int, _drop_group1_min, Unread) \
    COLUMN(int, _drop_group1_max, Unread) \
    COLUMN(int, _drop_group2, Unread)     \
    COLUMN(int, _drop_group2_min, Unread) \
    COLUMN(int, _drop_group2_max, Unread) \
    COLUMN(int, _drop_group3, Unread)     \
    COLUMN(int, _drop_group3_min, Unread) \
    COLUMN(int, _drop_group3_max, Unread) \
    COLUMN(int, _drop_group4, Unread)     \
    COLUMN(int, _drop_group4_min, Unread) \
    COLUMN(int, _drop_group4_max, Unread) \
    COLUMN(int, _drop_group5, Unread)     \
    COLUMN(int, _drop_group5_min, Unread) \
    COLUMN(int, _drop_group5_max, Unread)

/// Boxes and their drop groups. Not loaded by the game.
WL_TABLE(table_random_box, WL_RANDOM_BOX_COLUMNS);

}  // namespace TORVA::TBL
