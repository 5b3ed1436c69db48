#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_SHOP_COLUMNS(COLUMN)  \
    COLUMN(int, _key)            \
    COLUMN(int, _name_key)       \
    COLUMN(int, _dec_key1)       \
    COLUMN(int, _dec_key2)       \
    COLUMN(Text, _icon)          \
    COLUMN(Byte, _product_type)  \
    COLUMN(Text, _product_name)  \
    COLUMN(int, _product_value)  \
    COLUMN(Byte, _shop_category) \
    COLUMN(Byte, _sort_num)      \
    COLUMN(int, _target1_key)    \
    COLUMN(int, _target2_key)    \
    COLUMN(int, _target3_key)    \
    COLUMN(int, _target4_key)    \
    COLUMN(int, _target5_key)    \
    COLUMN(int, _price1_type)    \
    COLUMN(int, _price1_value)   \
    COLUMN(int, _price2_type)    \
    COLUMN(int, _price2_value)   \
    COLUMN(int, _duration)

/// Everything that can be bought. `_price1_value` is the price in gold, `_price2_value` in gems.
WL_TABLE(table_shop, WL_SHOP_COLUMNS);

}  // namespace TORVA::TBL
