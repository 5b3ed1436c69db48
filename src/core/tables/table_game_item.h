/*
 * Keeps the columns of an equipment row in a single list macro, which WL_TABLE receives by name
 * together with the table's own name.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// Each entry gives type, name and mark; `_key` is the only one marked Read, so bonuses and passive
// skills are all Unread.
#define WL_GAME_ITEM_COLUMNS(COLUMN)      \
    COLUMN(int, _key, Read)               \
    COLUMN(int, _name_key, Unread)        \
    COLUMN(int, _dec_key, Unread)         \
    COLUMN(Text, _icon, Unread)           \
    COLUMN(float, _normal_attack, Unread) \
    COLUMN(float, _magic_attack, Unread)  \
    COLUMN(float, _normal_armor, Unread)  \
    COLUMN(float, _magic_armor, Unread)   \
    COLUMN(float, _hp, Unread)            \
    COLUMN(float, _hp_recovery, Unread)   \
    COLUMN(float, _cri_chance, Unread)    \
    COLUMN(float, _cri_damage, Unread)    \
    COLUMN(float, _attack_speed, Unread)  \
    COLUMN(float, _move_speed, Unread)    \
    COLUMN(int, _skill_passive_1, Unread) \
    COLUMN(int, _skill_passive_2, Unread)

/// Equipment and its bonuses. Not loaded by the game.
WL_TABLE(table_game_item, WL_GAME_ITEM_COLUMNS);

}  // namespace TORVA::TBL
