#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_AI_COLUMNS(COLUMN) \
    COLUMN(int, _key, Read)   \
    COLUMN(int, _name, Read)  \
    COLUMN(Text, _country, Read)

/// The names and countries that bot opponents go by.
WL_TABLE(table_ai, WL_AI_COLUMNS);

}  // namespace TORVA::TBL
