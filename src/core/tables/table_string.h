#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_STRING_COLUMNS(COLUMN) \
    COLUMN(int, _key)             \
    COLUMN(Text, _kor)            \
    COLUMN(Text, _eng)            \
    COLUMN(Text, _jpn)            \
    COLUMN(Text, _chn1)           \
    COLUMN(Text, _chn2)           \
    COLUMN(Text, _fra)            \
    COLUMN(Text, _ger)            \
    COLUMN(Text, _rus)            \
    COLUMN(Text, _tha)            \
    COLUMN(Text, _viet)           \
    COLUMN(Text, _ita)            \
    COLUMN(Text, _por)            \
    COLUMN(Text, _spa)            \
    COLUMN(Text, _idn)

/// Every text shown to the player, in fourteen languages.
WL_TABLE(table_string, WL_STRING_COLUMNS);

}  // namespace TORVA::TBL
