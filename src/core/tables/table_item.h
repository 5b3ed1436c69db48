/*
 * Names the columns of an item row once and passes that list to WL_TABLE.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// `_name_key` and `_dec_key` are Text here, unlike the int columns so named in table_game_item.
#define WL_ITEM_COLUMNS(COLUMN)      \
    COLUMN(int, _key, Read)          \
    COLUMN(Text, _name_key, Unread)  \
    COLUMN(Text, _dec_key, Unread)   \
    COLUMN(Text, _icon, Unread)      \
    COLUMN(Byte, _function, Unread)  \
    COLUMN(int, _value, Unread)      \
    COLUMN(Byte, _duration, Unread)  \
    COLUMN(int, _drop_group, Unread) \
    COLUMN(int, _drop_probability, Unread)

/// Items. Not loaded by the game.
WL_TABLE(table_item, WL_ITEM_COLUMNS);

}  // namespace TORVA::TBL
