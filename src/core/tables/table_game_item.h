#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_GAME_ITEM_COLUMNS(COLUMN) \
    COLUMN(int, _key)                \
    COLUMN(int, _name_key)           \
    COLUMN(int, _dec_key)            \
    COLUMN(Text, _icon)              \
    COLUMN(float, _normal_attack)    \
    COLUMN(float, _magic_attack)     \
    COLUMN(float, _normal_armor)     \
    COLUMN(float, _magic_armor)      \
    COLUMN(float, _hp)               \
    COLUMN(float, _hp_recovery)      \
    COLUMN(float, _cri_chance)       \
    COLUMN(float, _cri_damage)       \
    COLUMN(float, _attack_speed)     \
    COLUMN(float, _move_speed)       \
    COLUMN(int, _skill_passive_1)    \
    COLUMN(int, _skill_passive_2)

/// Equipment and its bonuses. Not loaded by the game.
WL_TABLE(table_game_item, WL_GAME_ITEM_COLUMNS);

}  // namespace TORVA::TBL
