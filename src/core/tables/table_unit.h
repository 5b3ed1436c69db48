#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_UNIT_COLUMNS(COLUMN)          \
    COLUMN(int, _key)                    \
    COLUMN(Text, _name)                  \
    COLUMN(int, _name_key)               \
    COLUMN(int, _dec_key)                \
    COLUMN(Text, _eng_name)              \
    COLUMN(Text, _icon)                  \
    COLUMN(Text, _lobby_ui)              \
    COLUMN(Text, _icon_ingame)           \
    COLUMN(Text, _illust)                \
    COLUMN(Text, _red_model)             \
    COLUMN(Text, _blue_model)            \
    COLUMN(float, _scale)                \
    COLUMN(int, _exp)                    \
    COLUMN(int, _spawn_cooltime)         \
    COLUMN(Byte, _unit_type)             \
    COLUMN(Byte, _unit_class)            \
    COLUMN(Byte, _attack_type)           \
    COLUMN(Byte, _attack_attribute)      \
    COLUMN(int, _base_attackpower)       \
    COLUMN(int, _inc_attackpower)        \
    COLUMN(int, _base_hp)                \
    COLUMN(int, _inc_hp)                 \
    COLUMN(float, _attack_speed)         \
    COLUMN(float, _dps)                  \
    COLUMN(float, _move_speed)           \
    COLUMN(float, _range)                \
    COLUMN(float, _sight_range)          \
    COLUMN(float, _unit_size)            \
    COLUMN(float, _skill_active_1)       \
    COLUMN(float, _skill_active_2)       \
    COLUMN(float, _skill_active_3)       \
    COLUMN(int, _active_cooltime)        \
    COLUMN(Text, _sound_skill_start)     \
    COLUMN(Text, _sound_skill_ing)       \
    COLUMN(int, _sound_skill_ing_repeat) \
    COLUMN(Text, _sound_skill_hit)       \
    COLUMN(Text, _sound_attack)          \
    COLUMN(Text, _sound_death)           \
    COLUMN(Text, _sound_hit)             \
    COLUMN(int, _base_normaldefensive)   \
    COLUMN(int, _inc_normaldefensive)    \
    COLUMN(int, _base_magicdefensive)    \
    COLUMN(int, _inc_magicdefensive)     \
    COLUMN(int, _base_recoverhp)         \
    COLUMN(int, _inc_recoverhp)          \
    COLUMN(float, _cri_chance)           \
    COLUMN(float, _inc_cri_chance)       \
    COLUMN(float, _cri_damage)           \
    COLUMN(float, _inc_cri_damage)       \
    COLUMN(int, _ui_cri)                 \
    COLUMN(float, _base_evasion)         \
    COLUMN(int, _unit_skill)

/// Everything that fights: units, minions, lane towers and bases. A stat is its `_base_` column plus its
/// `_inc_` column for every level; what the `_skill_active_` values mean is up to the unit's class.
WL_TABLE(table_unit, WL_UNIT_COLUMNS);

}  // namespace TORVA::TBL
