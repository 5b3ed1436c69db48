/*
 * Defines a row that holds, for eight stats, a float `_max` column followed by a float `_tick`
 * column, and passes the list to WL_TABLE.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// The pairs stand in the same order as the eight single Byte columns of table_orb_levelbuff, so a
// new stat means two columns here and one there. `_orbup_material` is Text here but Byte there.
#define WL_ORB_BUFF_COLUMNS(COLUMN)               \
    COLUMN(int, _key, Read)                       \
    COLUMN(Text, _name_string, Unread)            \
    COLUMN(Text, _descript_string, Unread)        \
    COLUMN(Text, _orbup_material, Unread)         \
    COLUMN(float, _physical_attack_max, Unread)   \
    COLUMN(float, _physical_attack_tick, Unread)  \
    COLUMN(float, _physical_defence_max, Unread)  \
    COLUMN(float, _physical_defence_tick, Unread) \
    COLUMN(float, _hitpoint_max, Unread)          \
    COLUMN(float, _hitpoint_tick, Unread)         \
    COLUMN(float, _hitpoint_restore_max, Unread)  \
    COLUMN(float, _hitpoint_restore_tick, Unread) \
    COLUMN(float, _magical_attack_max, Unread)    \
    COLUMN(float, _magical_attack_tick, Unread)   \
    COLUMN(float, _magical_defence_max, Unread)   \
    COLUMN(float, _magical_defence_tick, Unread)  \
    COLUMN(float, _spawn_cooltime_max, Unread)    \
    COLUMN(float, _spawn_cooltime_tick, Unread)   \
    COLUMN(float, _skill_cooltime_max, Unread)    \
    COLUMN(float, _skill_cooltime_tick, Unread)

/// What each orb strengthens. Not loaded by the game.
WL_TABLE(table_orb_buff, WL_ORB_BUFF_COLUMNS);

}  // namespace TORVA::TBL
