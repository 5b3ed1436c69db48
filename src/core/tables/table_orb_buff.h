#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_ORB_BUFF_COLUMNS(COLUMN)       \
    COLUMN(int, _key)                     \
    COLUMN(Text, _name_string)            \
    COLUMN(Text, _descript_string)        \
    COLUMN(Text, _orbup_material)         \
    COLUMN(float, _physical_attack_max)   \
    COLUMN(float, _physical_attack_tick)  \
    COLUMN(float, _physical_defence_max)  \
    COLUMN(float, _physical_defence_tick) \
    COLUMN(float, _hitpoint_max)          \
    COLUMN(float, _hitpoint_tick)         \
    COLUMN(float, _hitpoint_restore_max)  \
    COLUMN(float, _hitpoint_restore_tick) \
    COLUMN(float, _magical_attack_max)    \
    COLUMN(float, _magical_attack_tick)   \
    COLUMN(float, _magical_defence_max)   \
    COLUMN(float, _magical_defence_tick)  \
    COLUMN(float, _spawn_cooltime_max)    \
    COLUMN(float, _spawn_cooltime_tick)   \
    COLUMN(float, _skill_cooltime_max)    \
    COLUMN(float, _skill_cooltime_tick)

/// What each orb strengthens. Not loaded by the game.
WL_TABLE(table_orb_buff, WL_ORB_BUFF_COLUMNS);

}  // namespace TORVA::TBL
