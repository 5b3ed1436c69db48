#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_MASTER_SKILL_COLUMNS(COLUMN)  \
    COLUMN(int, _key)                    \
    COLUMN(int, _skill_name_key)         \
    COLUMN(int, _skill_dec_key)          \
    COLUMN(Byte, _skill_use_type)        \
    COLUMN(Byte, _skill_category)        \
    COLUMN(Text, _skill_icon)            \
    COLUMN(Text, _skill_icon_ingame)     \
    COLUMN(Text, _skill_area_effect)     \
    COLUMN(int, _skill_key)              \
    COLUMN(int, _skill_open_level)       \
    COLUMN(float, _skill_cooltime)       \
    COLUMN(Text, _sound_skill_start)     \
    COLUMN(Text, _sound_skill_ing)       \
    COLUMN(int, _sound_skill_ing_repeat) \
    COLUMN(Text, _sound_skill_hit)       \
    COLUMN(int, _skill_attribute)        \
    COLUMN(int, _effect_number)          \
    COLUMN(int, _effect_name1)           \
    COLUMN(float, _effect_value1)        \
    COLUMN(float, _effect_value_inc1)    \
    COLUMN(int, _effect_value1_max)      \
    COLUMN(int, _effect_name2)           \
    COLUMN(float, _effect_value2)        \
    COLUMN(float, _effect_value_inc2)    \
    COLUMN(int, _effect_value2_max)      \
    COLUMN(int, _effect_name3)           \
    COLUMN(float, _effect_value3)        \
    COLUMN(float, _effect_value_inc3)    \
    COLUMN(int, _effect_value3_max)      \
    COLUMN(int, _effect_name4)           \
    COLUMN(float, _effect_value4)        \
    COLUMN(int, _effect_value_inc4)      \
    COLUMN(int, _effect_value4_max)      \
    COLUMN(int, _effect_name5)           \
    COLUMN(float, _effect_value5)        \
    COLUMN(int, _effect_value_inc5)      \
    COLUMN(int, _effect_value5_max)

/// Skill cards. Each of the five effects is worth its value plus its increment for every card level;
/// what an effect means is up to the skill.
WL_TABLE(table_master_skill, WL_MASTER_SKILL_COLUMNS);

}  // namespace TORVA::TBL
