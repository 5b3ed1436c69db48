#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_ITEM_DROP_COLUMNS(COLUMN) \
    COLUMN(int, _key, Read)          \
    COLUMN(int, _group_key, Unread)  \
    COLUMN(int, _item_key, Unread)   \
    COLUMN(float, _probability, Unread)

/// The items of each drop group. Not loaded by the game.
WL_TABLE(table_item_drop, WL_ITEM_DROP_COLUMNS);

}  // namespace TORVA::TBL
