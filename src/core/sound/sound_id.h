#pragma once

namespace wl {

/// Music and interface sounds; each name is that of its clip.
enum class ESoundID {
    NONE,
    bgm_title,
    bgm_lobby,
    bgm_battle,
    FX_START,
    brovik_jingle,
    victory_jingle,
    lose_jingle,
    ui_click,
    ui_soft_popup,
    ui_popup_open,
    ui_get_item,
    ui_purchase_success,
    ui_orb_enchant1,
    ui_orb_enchant2,
    ui_orb_enchant3,
    ui_randombox_open1,
    ui_randombox_open2,
    ui_launch,
    ui_remove,
    ui_icon_new,
    ui_levelup,
    ui_quest_new,
    ui_card_swap,
    ingame_start,
    ingame_start_count,
    FX_END,
};

}  // namespace wl
