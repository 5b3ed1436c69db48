#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_UNIT_ENCHANT_COLUMNS(COLUMN) \
    COLUMN(int, _key, Read)             \
    COLUMN(int, _levelup_exp, Unread)   \
    COLUMN(int, _death_exp, Unread)     \
    COLUMN(Byte, _up_reward, Unread)

/// The experience of each unit level. Not loaded by the game.
WL_TABLE(table_unit_enchant, WL_UNIT_ENCHANT_COLUMNS);

}  // namespace TORVA::TBL
