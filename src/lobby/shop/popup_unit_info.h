/*
 * Declares the popup that presents one unit card, with its strengths as bars and numbers.
 */
#pragma once

#include "core/tables/table_unit.h"
#include "lobby/shop/item_popup.h"

namespace wl {

/// A unit card's description and strengths.
class PopupUnitInfo : public ItemPopup {
public:
    // False, with no widget touched, if the unit, its card or its product is missing.
    bool Init(const TORVA::TBL::table_unit::Row& unit);

    Ref<Label> IgasName;
    Ref<Sprite> igras;
    Ref<Sprite> igrasCost;
    Ref<Sprite> igrasIcon;
    // Each bar pairs with the label of its name plus `_value`.
    Ref<Slider> atk, atkSpd, dps, movSpd, atkRng, hp;
    Ref<Label> atk_value, atkSpd_value, dps_value, movSpd_value, atkRng_value, hp_value;
    Ref<Label> atkTgt;
};

}  // namespace wl
