#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_ORB_COST_COLUMNS(COLUMN)         \
    COLUMN(int, _key, Read)                 \
    COLUMN(int, _physical_orb_cost, Unread) \
    COLUMN(int, _magical_orb_cost, Unread)  \
    COLUMN(int, _GP_cost, Unread)

/// The price of each orb level. Not loaded by the game.
WL_TABLE(table_orb_cost, WL_ORB_COST_COLUMNS);

}  // namespace TORVA::TBL
