#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_BATTLE_EFFECT_COLUMNS(COLUMN) \
    COLUMN(int, _key)                    \
    COLUMN(Text, _code_name)             \
    COLUMN(int, _name_string)            \
    COLUMN(int, _descript_string)        \
    COLUMN(Byte, _hit_judgment)

/// Battle effects. Not loaded by the game.
WL_TABLE(table_battle_effect, WL_BATTLE_EFFECT_COLUMNS);

}  // namespace TORVA::TBL
