#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_EMOTICON_COLUMNS(COLUMN)    \
    COLUMN(int, _key)                  \
    COLUMN(int, _name_string)          \
    COLUMN(int, _descript_string)      \
    COLUMN(Byte, _emoticon_type)       \
    COLUMN(Text, _icon)                \
    COLUMN(Text, _emoticon_resource1)  \
    COLUMN(Text, _emoticon_resource2)  \
    COLUMN(Text, _emoticon_resource3)  \
    COLUMN(Text, _emoticon_sound)      \
    COLUMN(Byte, _emoticon_open_level) \
    COLUMN(int, _emoticon_cash_value)  \
    COLUMN(int, _emoticon_GP_value)    \
    COLUMN(Byte, _sort_num)

/// Emoticons: type 0 shows its icon, type 1 the text of its name.
WL_TABLE(table_emoticon, WL_EMOTICON_COLUMNS);

}  // namespace TORVA::TBL
