#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_BATTLE_EFFECT_COLUMNS(COLUMN)  \
    COLUMN(int, _key, Read)               \
    COLUMN(Text, _code_name, Unread)      \
    COLUMN(int, _name_string, Unread)     \
    COLUMN(int, _descript_string, Unread) \
    COLUMN(Byte, _hit_judgment, Unread)

/// Battle effects. Not loaded by the game.
WL_TABLE(table_battle_effect, WL_BATTLE_EFFECT_COLUMNS);

}  // namespace TORVA::TBL
