#pragma once

// The .tbl files' layouts as released: every table's columns in file order, each with its type
// (i integer, f float, b byte, t text). A bundle made by an older build is read by these.
inline constexpr const char* kFileLayouts = R"(
table_account:
    _key:i _levelup_exp:i _level_tier:t _level_icon:t _level_effect:t _win_exp:i _lose_exp:i _draw_exp:i
    _win_GP:i _lose_GP:i _draw_GP:i _level_reward1:i _level_reward_value1:i _level_reward2:i
    _level_reward_value2:i _level_reward3:i _level_reward_value3:i _level_reward_receive:b
table_card_deck:
    _key:i _name_key:i _dec_key:i _card_icon:t _spawn_cooltime:f _attack_type:b _type:b _look_ui:b
    _cost:i _lvup_cost:i _max_lv:i _exp:i _max_atk:f _max_atkspeed:f _max_DPS:f _max_move:f _max_range:f
    _max_HP:f
table_unit:
    _key:i _name:t _name_key:i _dec_key:i _eng_name:t _icon:t _lobby_ui:t _icon_ingame:t _illust:t
    _red_model:t _blue_model:t _scale:f _exp:i _spawn_cooltime:i _unit_type:b _unit_class:b
    _attack_type:b _attack_attribute:b _base_attackpower:i _inc_attackpower:i _base_hp:i _inc_hp:i
    _attack_speed:f _dps:f _move_speed:f _range:f _sight_range:f _unit_size:f _skill_active_1:f
    _skill_active_2:f _skill_active_3:f _active_cooltime:i _sound_skill_start:t _sound_skill_ing:t
    _sound_skill_ing_repeat:i _sound_skill_hit:t _sound_attack:t _sound_death:t _sound_hit:t
    _base_normaldefensive:i _inc_normaldefensive:i _base_magicdefensive:i _inc_magicdefensive:i
    _base_recoverhp:i _inc_recoverhp:i _cri_chance:f _inc_cri_chance:f _cri_damage:f _inc_cri_damage:f
    _ui_cri:i _base_evasion:f _unit_skill:i
table_unit_skill:
    _key:i _skill_name_key:i _skill_dec_key:i _icon:t _icon_ingame:t _skill_use_type:i
    _skill_value_number:i _skill_value_1:f _skill_value_2:f _skill_value_3:f _skill_value_4:f
    _skill_value_5:f _skill_value_6:f _skill_value_7:f _skill_value_8:f _skill_value_9:f
    _skill_value_10:f
table_unit_level:
    _key:i _lv1_card:i _lv1_cost:i _lv1_attack_inc:i _lv1_hp_inc:i _lv1_range_inc:i _lv2_card:i
    _lv2_cost:i _lv2_attack_inc:i _lv2_hp_inc:i _lv2_range_inc:i _lv3_card:i _lv3_cost:i
    _lv3_attack_inc:i _lv3_hp_inc:i _lv3_range_inc:i _lv4_card:i _lv4_cost:i _lv4_attack_inc:i
    _lv4_hp_inc:i _lv4_range_inc:i _lv5_card:i _lv5_cost:i _lv5_attack_inc:i _lv5_hp_inc:i
    _lv5_range_inc:i _lv6_card:i _lv6_cost:i _lv6_attack_inc:i _lv6_hp_inc:i _lv6_range_inc:i
    _lv7_card:i _lv7_cost:i _lv7_attack_inc:i _lv7_hp_inc:i _lv7_range_inc:i _lv8_card:i _lv8_cost:i
    _lv8_attack_inc:i _lv8_hp_inc:i _lv8_range_inc:i _lv9_card:i _lv9_cost:i _lv9_attack_inc:i
    _lv9_hp_inc:i _lv9_range_inc:i
table_string:
    _key:i _kor:t _eng:t _jpn:t _chn1:t _chn2:t _fra:t _ger:t _rus:t _tha:t _viet:t _ita:t _por:t _spa:t
    _idn:t
table_master_set:
    _key:i _name:t _name_string:i _descript_string:i _image:t _image_master:t _default_unit:i
    _default_master_skill:i
table_master_skill:
    _key:i _skill_name_key:i _skill_dec_key:i _skill_use_type:b _skill_category:b _skill_icon:t
    _skill_icon_ingame:t _skill_area_effect:t _skill_key:i _skill_open_level:i _skill_cooltime:f
    _sound_skill_start:t _sound_skill_ing:t _sound_skill_ing_repeat:i _sound_skill_hit:t
    _skill_attribute:i _effect_number:i _effect_name1:i _effect_value1:f _effect_value_inc1:f
    _effect_value1_max:i _effect_name2:i _effect_value2:f _effect_value_inc2:f _effect_value2_max:i
    _effect_name3:i _effect_value3:f _effect_value_inc3:f _effect_value3_max:i _effect_name4:i
    _effect_value4:f _effect_value_inc4:i _effect_value4_max:i _effect_name5:i _effect_value5:f
    _effect_value_inc5:i _effect_value5_max:i
table_emoticon:
    _key:i _name_string:i _descript_string:i _emoticon_type:b _icon:t _emoticon_resource1:t
    _emoticon_resource2:t _emoticon_resource3:t _emoticon_sound:t _emoticon_open_level:b
    _emoticon_cash_value:i _emoticon_GP_value:i _sort_num:b
table_shop:
    _key:i _name_key:i _dec_key1:i _dec_key2:i _icon:t _product_type:b _product_name:t _product_value:i
    _shop_category:b _sort_num:b _target1_key:i _target2_key:i _target3_key:i _target4_key:i
    _target5_key:i _price1_type:i _price1_value:i _price2_type:i _price2_value:i _duration:i
table_loading_tip:
    _key:i _available:b _text_key:i
table_ai:
    _key:i _name:i _country:t
table_league:
    _key:i _name_key:t _dec_key:t _icon:t _league_point:i _win_point:i _lose_point:i _draw_point:i
    _league_reward1:i _league_reward2:i _league_reward3:i _win_rate_50:i _win_rate_60:i _win_rate_70:i
    _win_rate_80:i _win_rate_90:i
table_ai_deck:
    _key:i _deck_card1:i _deck_card2:i _deck_card3:i _deck_card4:i _deck_card5:i _level:i
table_mission:
    _key:i _name_key:i _sprite:t _dec_count:i _dec_key1:i _dec_key2:i _dec_key3:i _dec_key4:i
    _dec_key5:i _reward_type:i _reward_value:i
table_battle_effect:
    _key:i _code_name:t _name_string:i _descript_string:i _hit_judgment:b
table_game_item:
    _key:i _name_key:i _dec_key:i _icon:t _normal_attack:f _magic_attack:f _normal_armor:f
    _magic_armor:f _hp:f _hp_recovery:f _cri_chance:f _cri_damage:f _attack_speed:f _move_speed:f
    _skill_passive_1:i _skill_passive_2:i
table_item:
    _key:i _name_key:t _dec_key:t _icon:t _function:b _value:i _duration:b _drop_group:i
    _drop_probability:i
table_item_drop:
    _key:i _group_key:i _item_key:i _probability:f
table_orb_buff:
    _key:i _name_string:t _descript_string:t _orbup_material:t _physical_attack_max:f
    _physical_attack_tick:f _physical_defence_max:f _physical_defence_tick:f _hitpoint_max:f
    _hitpoint_tick:f _hitpoint_restore_max:f _hitpoint_restore_tick:f _magical_attack_max:f
    _magical_attack_tick:f _magical_defence_max:f _magical_defence_tick:f _spawn_cooltime_max:f
    _spawn_cooltime_tick:f _skill_cooltime_max:f _skill_cooltime_tick:f
table_orb_cost:
    _key:i _physical_orb_cost:i _magical_orb_cost:i _GP_cost:i
table_orb_levelbuff:
    _key:i _name_string:t _descript_string:t _orbup_material:b _orbup_material_cost:i _orbup_level:b
    _GP_cost:i _physical_attack:b _physical_defence:b _hitpoint:b _hitpoint_restore:b _magical_attack:b
    _magical_defence:b _spawn_cooltime:b _skill_cooltime:b
table_random_box:
    _key:i _name_key:i _dec_key:t _icon:t _box_type:t _box_value:i _drop_group1:i _drop_group1_min:i
    _drop_group1_max:i _drop_group2:i _drop_group2_min:i _drop_group2_max:i _drop_group3:i
    _drop_group3_min:i _drop_group3_max:i _drop_group4:i _drop_group4_min:i _drop_group4_max:i
    _drop_group5:i _drop_group5_min:i _drop_group5_max:i
table_score:
    _key:i _gain_way:b _gain_way_value:i _gain_score:i _score_type:i
table_skill_level:
    _key:i _lv1_card:i _lv1_cost:i _lv1_effect_value:i _lv1_effect_range:i _lv1_cooltime_reduce:i
    _lv2_card:i _lv2_cost:i _lv2_effect_value:i _lv2_effect_range:i _lv2_cooltime_reduce:i _lv3_card:i
    _lv3_cost:i _lv3_effect_value:i _lv3_effect_range:i _lv3_cooltime_reduce:i _lv4_card:i _lv4_cost:i
    _lv4_effect_value:i _lv4_effect_range:i _lv4_cooltime_reduce:i _lv5_card:i _lv5_cost:i
    _lv5_effect_value:i _lv5_effect_range:i _lv5_cooltime_reduce:i _lv6_card:i _lv6_cost:i
    _lv6_effect_value:i _lv6_effect_range:i _lv6_cooltime_reduce:i _lv7_card:i _lv7_cost:i
    _lv7_effect_value:i _lv7_effect_range:i _lv7_cooltime_reduce:i _lv8_card:i _lv8_cost:i
    _lv8_effect_value:i _lv8_effect_range:i _lv8_cooltime_reduce:i _lv9_card:i _lv9_cost:i
    _lv9_effect_value:i _lv9_effect_range:i _lv9_cooltime_reduce:i
table_time_exp:
    _key:i _time_con:f _take_exp:i
table_unit_enchant:
    _key:i _levelup_exp:i _death_exp:i _up_reward:b
)";
