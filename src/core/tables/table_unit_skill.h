#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_UNIT_SKILL_COLUMNS(COLUMN) \
    COLUMN(int, _key)                 \
    COLUMN(int, _skill_name_key)      \
    COLUMN(int, _skill_dec_key)       \
    COLUMN(Text, _icon)               \
    COLUMN(Text, _icon_ingame)        \
    COLUMN(int, _skill_use_type)      \
    COLUMN(int, _skill_value_number)  \
    COLUMN(float, _skill_value_1)     \
    COLUMN(float, _skill_value_2)     \
    COLUMN(float, _skill_value_3)     \
    COLUMN(float, _skill_value_4)     \
    COLUMN(float, _skill_value_5)     \
    COLUMN(float, _skill_value_6)     \
    COLUMN(float, _skill_value_7)     \
    COLUMN(float, _skill_value_8)     \
    COLUMN(float, _skill_value_9)     \
    COLUMN(float, _skill_value_10)

/// Descriptions of the units' own skills.
WL_TABLE(table_unit_skill, WL_UNIT_SKILL_COLUMNS);

}  // namespace TORVA::TBL
