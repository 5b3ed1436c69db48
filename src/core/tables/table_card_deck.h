#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_CARD_DECK_COLUMNS(COLUMN) \
    COLUMN(int, _key)                \
    COLUMN(int, _name_key)           \
    COLUMN(int, _dec_key)            \
    COLUMN(Text, _card_icon)         \
    COLUMN(float, _spawn_cooltime)   \
    COLUMN(Byte, _attack_type)       \
    COLUMN(Byte, _type)              \
    COLUMN(Byte, _look_ui)           \
    COLUMN(int, _cost)               \
    COLUMN(int, _lvup_cost)          \
    COLUMN(int, _max_lv)             \
    COLUMN(int, _exp)                \
    COLUMN(float, _max_atk)          \
    COLUMN(float, _max_atkspeed)     \
    COLUMN(float, _max_DPS)          \
    COLUMN(float, _max_move)         \
    COLUMN(float, _max_range)        \
    COLUMN(float, _max_HP)

/// Cards. A card shares its key with its unit or skill row and with its shop row.
/// The `_max_` floats are the full scales of the bars in the unit's info popup.
WL_TABLE(table_card_deck, WL_CARD_DECK_COLUMNS);

}  // namespace TORVA::TBL
