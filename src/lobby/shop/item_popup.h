#pragma once

#include <memory>

#include "lobby/common/info_popup.h"

namespace TORVA::TBL {
struct table_shop_values;
}

namespace wl {

class Label;
class Slider;
class Sprite;

/// What a shop row sells. Its number doubles as the payment type of a package.
enum class ShopProductType { Deck = 1, Emoticon, Gold, END = 5 };

using ShopRow = std::shared_ptr<const TORVA::TBL::table_shop_values>;

/// Asks the main page to buy that row. The server decides whether the player can pay.
void RaiseShopBuy(int buyType, int shopKey);

/// Base of the popups that describe a card or an emoticon and offer it for sale. Their `Init` fills the
/// popup without opening it, and is false, having changed nothing, for an item that lacks one of its rows.
class ItemPopup : public InfoPopup {
public:
    /// `i` is a `PriceType`.
    void OnClickBuy(int i);

    Ref<Label> description;
    Ref<Label> goldPrice;
    /// Empty where the item is sold for gold alone.
    Ref<Label> gemPrice;
    /// Holds the buy buttons.
    Ref<Object> shopButton;

protected:
    void Offer(ShopRow row, bool bOwned);

    ShopRow shop;
};

}  // namespace wl
