#pragma once

#include "lobby/shop/item_popup.h"

namespace wl {

/// Describes a package of the shop and offers it.
class PopupShopInfo : public InfoPopup {
public:
    /// False without a row.
    bool Init(const ShopRow& row);
    void OnClickBuy();
    void OnClickConfirm();

    Ref<Label> ShopName;
    Ref<Label> description;
    Ref<Sprite> icon;

private:
    ShopRow m_Shop;
};

}  // namespace wl
