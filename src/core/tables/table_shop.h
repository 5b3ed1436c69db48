/*
 * Defines the row of a product on sale, with its description, target and price columns, as a list
 * for WL_TABLE.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// Both price values are Read but both price types are Unread, so the currency follows from which
// column holds the price. Of the two descriptions, only `_dec_key1` is Read.
#define WL_SHOP_COLUMNS(COLUMN)          \
    COLUMN(int, _key, Read)              \
    COLUMN(int, _name_key, Read)         \
    COLUMN(int, _dec_key1, Read)         \
    COLUMN(int, _dec_key2, Unread)       \
    COLUMN(Text, _icon, Read)            \
    COLUMN(Byte, _product_type, Read)    \
    COLUMN(Text, _product_name, Unread)  \
    COLUMN(int, _product_value, Read)    \
    COLUMN(Byte, _shop_category, Unread) \
    COLUMN(Byte, _sort_num, Unread)      \
    COLUMN(int, _target1_key, Unread)    \
    COLUMN(int, _target2_key, Unread)    \
    COLUMN(int, _target3_key, Unread)    \
    COLUMN(int, _target4_key, Unread)    \
    COLUMN(int, _target5_key, Unread)    \
    COLUMN(int, _price1_type, Unread)    \
    COLUMN(int, _price1_value, Read)     \
    COLUMN(int, _price2_type, Unread)    \
    COLUMN(int, _price2_value, Read)     \
    COLUMN(int, _duration, Read)

/// Everything that can be bought. `_price1_value` is the price in gold, `_price2_value` in gems.
WL_TABLE(table_shop, WL_SHOP_COLUMNS);

}  // namespace TORVA::TBL
