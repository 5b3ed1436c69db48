#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_ITEM_COLUMNS(COLUMN) \
    COLUMN(int, _key)           \
    COLUMN(Text, _name_key)     \
    COLUMN(Text, _dec_key)      \
    COLUMN(Text, _icon)         \
    COLUMN(Byte, _function)     \
    COLUMN(int, _value)         \
    COLUMN(Byte, _duration)     \
    COLUMN(int, _drop_group)    \
    COLUMN(int, _drop_probability)

/// Items. Not loaded by the game.
WL_TABLE(table_item, WL_ITEM_COLUMNS);

}  // namespace TORVA::TBL
