#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_RANDOM_BOX_COLUMNS(COLUMN) \
    COLUMN(int, _key)                 \
    COLUMN(int, _name_key)            \
    COLUMN(Text, _dec_key)            \
    COLUMN(Text, _icon)               \
    COLUMN(Text, _box_type)           \
    COLUMN(int, _box_value)           \
    COLUMN(int, _drop_group1)         \
    COLUMN(int, _drop_group1_min)     \
    COLUMN(int, _drop_group1_max)     \
    COLUMN(int, _drop_group2)         \
    COLUMN(int, _drop_group2_min)     \
    COLUMN(int, _drop_group2_max)     \
    COLUMN(int, _drop_group3)         \
    COLUMN(int, _drop_group3_min)     \
    COLUMN(int, _drop_group3_max)     \
    COLUMN(int, _drop_group4)         \
    COLUMN(int, _drop_group4_min)     \
    COLUMN(int, _drop_group4_max)     \
    COLUMN(int, _drop_group5)         \
    COLUMN(int, _drop_group5_min)     \
    COLUMN(int, _drop_group5_max)

/// Boxes and their drop groups. Not loaded by the game.
WL_TABLE(table_random_box, WL_RANDOM_BOX_COLUMNS);

}  // namespace TORVA::TBL
