/*
 * Defines a row that gives an orb level, its costs and one Byte column for each of eight stats, as
 * a list for WL_TABLE.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// Two costs stand side by side: `_orbup_material_cost` belongs to the material named before it,
// `_GP_cost` is separate.
#define WL_ORB_LEVELBUFF_COLUMNS(COLUMN)      \
    COLUMN(int, _key, Read)                   \
    COLUMN(Text, _name_string, Unread)        \
    COLUMN(Text, _descript_string, Unread)    \
    COLUMN(Byte, _orbup_material, Unread)     \
    COLUMN(int, _orbup_material_cost, Unread) \
    COLUMN(Byte, _orbup_level, Unread)        \
    COLUMN(int, _GP_cost, Unread)             \
    COLUMN(Byte, _physical_attack, Unread)    \
    COLUMN(Byte, _physical_defence, Unread)   \
    COLUMN(Byte, _hitpoint, Unread)           \
    COLUMN(Byte, _hitpoint_restore, Unread)   \
    COLUMN(Byte, _magical_attack, Unread)     \
    COLUMN(Byte, _magical_defence, Unread)    \
    COLUMN(Byte, _spawn_cooltime, Unread)     \
    COLUMN(Byte, _skill_cooltime, Unread)

/// The bonus of each orb level. Not loaded by the game.
WL_TABLE(table_orb_levelbuff, WL_ORB_LEVELBUFF_COLUMNS);

}  // namespace TORVA::TBL
