/*
 * Defines the row of a skill card as one column list, which WL_TABLE turns into the table. General
 * columns come first, then five effect groups of the same shape: name, value, increment and
 * maximum.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// The groups differ in type: `_effect_value_inc1` to `_effect_value_inc3` are float, while
// `_effect_value_inc4` and `_effect_value_inc5` are int and hold whole steps only. With a value of
// 10 and an increment of 2.5, three increments give 17.5, which the first three effects can
// express and the last two cannot. The five maxima are int although the values are float.
#define WL_MASTER_SKILL_COLUMNS(COLUMN)          \
    COLUMN(int, _key, Read)                      \
    COLUMN(int, _skill_name_key, Read)           \
    COLUMN(int, _skill_dec_key, Read)            \
    COLUMN(Byte, _skill_use_type, Read)          \
    COLUMN(Byte, _skill_category, Read)          \
    COLUMN(Text, _skill_icon, Read)              \
    COLUMN(Text, _skill_icon_ingame, Read)       \
    COLUMN(Text, _skill_area_effect, Read)       \
    COLUMN(int, _skill_key, Unread)              \
    COLUMN(int, _skill_open_level, Unread)       \
    COLUMN(float, _skill_cooltime, Read)         \
    COLUMN(Text, _sound_skill_start, Read)       \
    COLUMN(Text, _sound_skill_ing, Unread)       \
    COLUMN(int, _sound_skill_ing_repeat, Unread) \
    COLUMN(Text, _sound_skill_hit, Read)         \
    COLUMN(int, _skill_attribute, Read)          \
    COLUMN(int, _effect_number, Read)            \
    COLUMN(int, _effect_name1, Read)             \
    COLUMN(float, _effect_value1, Read)          \
    COLUMN(float, _effect_value_inc1, Read)      \
    COLUMN(int, _effect_value1_max, Read)        \
    COLUMN(int, _effect_name2, Read)             \
    COLUMN(float, _effect_value2, Read)          \
    COLUMN(float, _effect_value_inc2, Read)      \
    COLUMN(int, _effect_value2_max, Read)        \
    COLUMN(int, _effect_name3, Read)             \
    COLUMN(float, _effect_value3, Read)          \
    COLUMN(float, _effect_value_inc3, Read)      \
    COLUMN(int, _effect_value3_max, Read)        \
    COLUMN(int, _effect_name4, Read)             \
    COLUMN(float, _effect_value4, Read)          \
    COLUMN(int, _effect_value_inc4, Read)        \
    COLUMN(int, _effect_value4_max, Read)        \
    COLUMN(int, _effect_name5, Read)             \
    COLUMN(float, _effect_value5, Read)          \
    COLUMN(int, _effect_value_inc5, Read)        \
    COLUMN(int, _effect_value5_max, Read)

/// Skill cards. Each of the five effects is worth its value plus its increment for every card level;
/// what an effect means is up to the skill.
WL_TABLE(table_master_skill, WL_MASTER_SKILL_COLUMNS);

}  // namespace TORVA::TBL
