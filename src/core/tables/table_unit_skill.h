/*
 * Defines the row of a unit's own skill, with texts, icons and ten numbered values, as a list for
 * WL_TABLE.
 */
#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

// The values are separate float columns from `_skill_value_1` to `_skill_value_10`, numbered from
// 1, so an eleventh needs a new column.
#define WL_UNIT_SKILL_COLUMNS(COLUMN)        \
    COLUMN(int, _key, Read)                  \
    COLUMN(int, _skill_name_key, Unread)     \
    COLUMN(int, _skill_dec_key, Unread)      \
    COLUMN(Text, _icon, Unread)              \
    COLUMN(Text, _icon_ingame, Unread)       \
    COLUMN(int, _skill_use_type, Unread)     \
    COLUMN(int, _skill_value_number, Unread) \
    COLUMN(float, _skill_value_1, Unread)    \
    COLUMN(float, _skill_value_2, Unread)    \
    COLUMN(float, _skill_value_3, Unread)    \
    COLUMN(float, _skill_value_4, Unread)    \
    COLUMN(float, _skill_value_5, Unread)    \
    COLUMN(float, _skill_value_6, Unread)    \
    COLUMN(float, _skill_value_7, Unread)    \
    COLUMN(float, _skill_value_8, Unread)    \
    COLUMN(float, _skill_value_9, Unread)    \
    COLUMN(float, _skill_value_10, Unread)

/// Descriptions of the units' own skills.
WL_TABLE(table_unit_skill, WL_UNIT_SKILL_COLUMNS);

}  // namespace TORVA::TBL
