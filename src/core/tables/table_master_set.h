/*
 * Defines the row of a summoner character as a column list for WL_TABLE.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// The Text `_name` is Unread and the int `_name_string` is Read.
#define WL_MASTER_SET_COLUMNS(COLUMN)     \
    COLUMN(int, _key, Read)               \
    COLUMN(Text, _name, Unread)           \
    COLUMN(int, _name_string, Read)       \
    COLUMN(int, _descript_string, Unread) \
    COLUMN(Text, _image, Unread)          \
    COLUMN(Text, _image_master, Read)     \
    COLUMN(int, _default_unit, Read)      \
    COLUMN(int, _default_master_skill, Read)

/// The summoner characters.
WL_TABLE(table_master_set, WL_MASTER_SET_COLUMNS);

}  // namespace TORVA::TBL
