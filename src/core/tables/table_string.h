/*
 * Defines a text row with one column for each language, as a list for WL_TABLE.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// Every column is marked Read, and a further language needs a column of its own. Chinese takes
// two, `_chn1` and `_chn2`.
#define WL_STRING_COLUMNS(COLUMN) \
    COLUMN(int, _key, Read)       \
    COLUMN(Text, _kor, Read)      \
    COLUMN(Text, _eng, Read)      \
    COLUMN(Text, _jpn, Read)      \
    COLUMN(Text, _chn1, Read)     \
    COLUMN(Text, _chn2, Read)     \
    COLUMN(Text, _fra, Read)      \
    COLUMN(Text, _ger, Read)      \
    COLUMN(Text, _rus, Read)      \
    COLUMN(Text, _tha, Read)      \
    COLUMN(Text, _viet, Read)     \
    COLUMN(Text, _ita, Read)      \
    COLUMN(Text, _por, Read)      \
    COLUMN(Text, _spa, Read)      \
    COLUMN(Text, _idn, Read)

/// Every text shown to the player, in fourteen languages.
WL_TABLE(table_string, WL_STRING_COLUMNS);

}  // namespace TORVA::TBL
