#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_LOADING_TIP_COLUMNS(COLUMN) \
    COLUMN(int, _key, Read)            \
    COLUMN(Byte, _available, Unread)   \
    COLUMN(int, _text_key, Read)

/// The tips shown while an opponent is being found.
WL_TABLE(table_loading_tip, WL_LOADING_TIP_COLUMNS);

}  // namespace TORVA::TBL
