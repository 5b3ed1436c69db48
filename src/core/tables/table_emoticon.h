/*
 * Lists the columns of the emoticon table in file order, from which WL_TABLE builds the row and
 * its visitor.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// A Byte column takes one byte in the file and holds 0 to 255, an int takes four; switching
// between them shifts everything behind it.
#define WL_EMOTICON_COLUMNS(COLUMN)            \
    COLUMN(int, _key, Read)                    \
    COLUMN(int, _name_string, Read)            \
    COLUMN(int, _descript_string, Read)        \
    COLUMN(Byte, _emoticon_type, Read)         \
    COLUMN(Text, _icon, Read)                  \
    COLUMN(Text, _emoticon_resource1, Read)    \
    COLUMN(Text, _emoticon_resource2, Unread)  \
    COLUMN(Text, _emoticon_resource3, Unread)  \
    COLUMN(Text, _emoticon_sound, Unread)      \
    COLUMN(Byte, _emoticon_open_level, Unread) \
    COLUMN(int, _emoticon_cash_value, Unread)  \
    COLUMN(int, _emoticon_GP_value, Unread)    \
    COLUMN(Byte, _sort_num, Unread)

/// Emoticons: type 0 shows its icon, type 1 the text of its name.
WL_TABLE(table_emoticon, WL_EMOTICON_COLUMNS);

}  // namespace TORVA::TBL
