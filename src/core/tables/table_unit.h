/*
 * Defines the row of a fighting unit as one column list for WL_TABLE. It runs from names and
 * models through combat stats and skill values to sounds, and ends with defence, recovery and
 * critical hits. One row serves both sides, which differ in `_red_model` and `_blue_model`.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// Attack power, hit points and recovery have Read base and increment columns: a base of 100 with
// an increment of 12 reaches 136 after three increments. Attack speed, move speed, range and sight
// have a single column and so no growth in this table. Both defences and the critical hit columns
// are Unread, so a change to their data has no effect where only Read columns are used. The three
// `_skill_active_` values are float, but `_active_cooltime` and `_spawn_cooltime` are int and
// cannot hold fractions.
#define WL_UNIT_COLUMNS(COLUMN)                  \
    COLUMN(int, _key, Read)                      \
    COLUMN(Text, _name, Unread)                  \
    COLUMN(int, _name_key, Read)                 \
    COLUMN(int, _dec_key, Read)                  \
    COLUMN(Text, _eng_name, Unread)              \
    COLUMN(Text, _icon, Read)                    \
    COLUMN(Text, _lobby_ui, Unread)              \
    COLUMN(Text, _icon_ingame, Unread)           \
    COLUMN(Text, _illust, Unread)                \
    COLUMN(Text, _red_model, Read)               \
    COLUMN(Text, _blue_model, Read)              \
    COLUMN(float, _scale, Read)                  \
    COLUMN(int, _exp, Read)                      \
    COLUMN(int, _spawn_cooltime, Read)           \
    COLUMN(Byte, _unit_type, Unread)             \
    COLUMN(Byte, _unit_class, Unread)            \
    COLUMN(Byte, _attack_type, Read)             \
    COLUMN(Byte, _attack_attribute, Read)        \
    COLUMN(int, _base_attackpower, Read)         \
    COLUMN(int, _inc_attackpower, Read)          \
    COLUMN(int, _base_hp, Read)                  \
    COLUMN(int, _inc_hp, Read)                   \
    COLUMN(float, _attack_speed, Read)           \
    COLUMN(float, _dps, Read)                    \
    COLUMN(float, _move_speed, Read)             \
    COLUMN(float, _range, Read)                  \
    COLUMN(float, _sight_range, Read)            \
    COLUMN(float, _unit_size, Read)              \
    COLUMN(float, _skill_active_1, Read)         \
    COLUMN(float, _skill_active_2, Read)         \
    COLUMN(float, _skill_active_3, Read)         \
    COLUMN(int, _active_cooltime, Read)          \
    COLUMN(Text, _sound_skill_start, Read)       \
    COLUMN(Text, _sound_skill_ing, Unread)       \
    COLUMN(int, _sound_skill_ing_repeat, Unread) \
    COLUMN(Text, _sound_skill_hit, Read)         \
    COLUMN(Text, _sound_attack, Read)            \
    COLUMN(Text, _sound_death, Read)             \
    COLUMN(Text, _sound_hit, Read)               \
    COLUMN(int, _base_normaldefensive, Unread)   \
    COLUMN(int, _inc_normaldefensive, Unread)    \
    COLUMN(int, _base_magicdefensive, Unread)    \
    COLUMN(int, _inc_magicdefensive, Unread)     \
    COLUMN(int, _base_recoverhp, Read)           \
    COLUMN(int, _inc_recoverhp, Read)            \
    COLUMN(float, _cri_chance, Unread)           \
    COLUMN(float, _inc_cri_chance, Unread)       \
    COLUMN(float, _cri_damage, Unread)           \
    COLUMN(float, _inc_cri_damage, Unread)       \
    COLUMN(int, _ui_cri, Unread)                 \
    COLUMN(float, _base_evasion, Unread)         \
    COLUMN(int, _unit_skill, Unread)

/// Everything that fights: units, minions, lane towers and bases. A stat is its `_base_` column plus its
/// `_inc_` column for every level; what the `_skill_active_` values mean is up to the unit's class.
WL_TABLE(table_unit, WL_UNIT_COLUMNS);

}  // namespace TORVA::TBL
