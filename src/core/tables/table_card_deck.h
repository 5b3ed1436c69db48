#pragma once

#include "core/tables/table.h"

namespace TORVA::TBL {

#define WL_CARD_DECK_COLUMNS(COLUMN)     \
    COLUMN(int, _key, Read)              \
    COLUMN(int, _name_key, Read)         \
    COLUMN(int, _dec_key, Unread)        \
    COLUMN(Text, _card_icon, Read)       \
    COLUMN(float, _spawn_cooltime, Read) \
    COLUMN(Byte, _attack_type, Read)     \
    COLUMN(Byte, _type, Read)            \
    COLUMN(Byte, _look_ui, Unread)       \
    COLUMN(int, _cost, Read)             \
    COLUMN(int, _lvup_cost, Read)        \
    COLUMN(int, _max_lv, Read)           \
    COLUMN(int, _exp, Unread)            \
    COLUMN(float, _max_atk, Read)        \
    COLUMN(float, _max_atkspeed, Read)   \
    COLUMN(float, _max_DPS, Read)        \
    COLUMN(float, _max_move, Read)       \
    COLUMN(float, _max_range, Read)      \
    COLUMN(float, _max_HP, Read)

/// Cards. A card shares its key with its unit or skill row and with its shop row.
/// The `_max_` floats are the full scales of the bars in the unit's info popup.
WL_TABLE(table_card_deck, WL_CARD_DECK_COLUMNS);

}  // namespace TORVA::TBL
