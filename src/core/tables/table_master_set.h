#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_MASTER_SET_COLUMNS(COLUMN) \
    COLUMN(int, _key)                 \
    COLUMN(Text, _name)               \
    COLUMN(int, _name_string)         \
    COLUMN(int, _descript_string)     \
    COLUMN(Text, _image)              \
    COLUMN(Text, _image_master)       \
    COLUMN(int, _default_unit)        \
    COLUMN(int, _default_master_skill)

/// The summoner characters.
WL_TABLE(table_master_set, WL_MASTER_SET_COLUMNS);

}  // namespace TORVA::TBL
