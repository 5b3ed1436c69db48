#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_ORB_LEVELBUFF_COLUMNS(COLUMN) \
    COLUMN(int, _key)                    \
    COLUMN(Text, _name_string)           \
    COLUMN(Text, _descript_string)       \
    COLUMN(Byte, _orbup_material)        \
    COLUMN(int, _orbup_material_cost)    \
    COLUMN(Byte, _orbup_level)           \
    COLUMN(int, _GP_cost)                \
    COLUMN(Byte, _physical_attack)       \
    COLUMN(Byte, _physical_defence)      \
    COLUMN(Byte, _hitpoint)              \
    COLUMN(Byte, _hitpoint_restore)      \
    COLUMN(Byte, _magical_attack)        \
    COLUMN(Byte, _magical_defence)       \
    COLUMN(Byte, _spawn_cooltime)        \
    COLUMN(Byte, _skill_cooltime)

/// The bonus of each orb level. Not loaded by the game.
WL_TABLE(table_orb_levelbuff, WL_ORB_LEVELBUFF_COLUMNS);

}  // namespace TORVA::TBL
