/*
 * Fills a unit's popup from its own row, its card and its shop product, which are looked up by the
 * same key. The unit row gives the values and the card row gives the maxima that the bars are
 * drawn against. Init looks everything up before it changes a widget, so a false return leaves the
 * popup untouched.
 */
#include "lobby/shop/popup_unit_info.h"

#include "battle_scene/hand/cost_sprite.h"
#include "core/common/com_util.h"
#include "core/player/data_manager.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_shop.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "lobby/common/item_art.h"

namespace wl {

using namespace TORVA::TBL;

namespace {

constexpr int kStringSingle = 114;
constexpr int kStringArea = 115;
constexpr int kStringGroundAndAir = 128;
constexpr int kStringGround = 129;
constexpr int kStringTowers = 196;

// The slash belongs to this half of the target line. An attribute other than 0 or 1 gives neither
// word nor slash, so the reach then stands alone.
std::string SpreadText(int attackAttribute) {
    if (attackAttribute != 0 && attackAttribute != 1) return {};
    return ComUtil::GetString(attackAttribute == 0 ? kStringSingle : kStringArea) + "/";
}

// Types 2 and 3 read the same here. A type outside 1 to 4 adds no text, which leaves the line
// ending after the spread.
std::string ReachText(int attackType) {
    switch (attackType) {
        case 1:
            return ComUtil::GetString(kStringGround);
        case 2:
        case 3:
            return ComUtil::GetString(kStringGroundAndAir);
        case 4:
            return ComUtil::GetString(kStringTowers);
        default:
            return {};
    }
}

/// A bar without a full scale stays empty, rather than full for any value.
template <class Number>
void DrawStat(Slider& bar, Label& text, Number value, float fullScale) {
    // A value of 50 on a scale of 200 sets the bar to 0.25. The label below shows the raw 50,
    // whatever the scale.
    bar.SetValue(fullScale > 0 ? static_cast<float>(value) / fullScale : 0.f);
    text.SetText(fmt::format("{}", value));
}

}  // namespace

bool PopupUnitInfo::Init(const table_unit::Row& unit) {
    if (!unit) return false;
    const auto card = table_card_deck::Data::GetItem(unit->_key);
    const auto product = table_shop::Data::GetItem(unit->_key);
    if (!card || !product) return false;

    IgasName->SetText(ComUtil::GetString(unit->_name_key));
    igras->SetSprite(card->_card_icon);
    igrasCost->SetSprite(CostSprite(card->_cost));
    DrawAttackType(*igrasIcon, unit->_attack_type);
    description->SetText(ComUtil::GetString(unit->_dec_key));
    atkTgt->SetText(SpreadText(unit->_attack_attribute) + ReachText(unit->_attack_type));
    DrawStat(*atk, *atk_value, unit->_base_attackpower, card->_max_atk);
    DrawStat(*atkSpd, *atkSpd_value, unit->_attack_speed, card->_max_atkspeed);
    DrawStat(*dps, *dps_value, unit->_dps, card->_max_DPS);
    DrawStat(*movSpd, *movSpd_value, unit->_move_speed, card->_max_move);
    DrawStat(*atkRng, *atkRng_value, unit->_range, card->_max_range);
    DrawStat(*hp, *hp_value, unit->_base_hp, card->_max_HP);
    Offer(product, DataManager::Instance().IsMyDeck(unit->_key));
    return true;
}

}  // namespace wl
