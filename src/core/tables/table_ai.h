#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_AI_COLUMNS(COLUMN) \
    COLUMN(int, _key)         \
    COLUMN(int, _name)        \
    COLUMN(Text, _country)

/// The names and countries that bot opponents go by.
WL_TABLE(table_ai, WL_AI_COLUMNS);

}  // namespace TORVA::TBL
