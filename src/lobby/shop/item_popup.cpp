/*
 * Shows the prices of an item and turns a tap on a buy button into a purchase event, leaving the
 * purchase to its listeners.
 */
#include "lobby/shop/item_popup.h"

#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/tables/table_shop.h"
#include "engine/ui/label.h"

namespace wl {

void RaiseShopBuy(int buyType, int shopKey) {
    CEventManager::Instance().ExcuteEvent(CEventShopBuy(PriceType{buyType}, shopKey));
}

void ItemPopup::Offer(ShopRow row, bool bOwned) {
    shop = std::move(row);
    // Reads from the member, as the parameter was emptied by the move; the row must not be null.
    goldPrice->SetText(std::to_string(shop->_price1_value));
    if (gemPrice) gemPrice->SetText(std::to_string(shop->_price2_value));
    shopButton->SetActive(!bOwned);
}

void ItemPopup::OnClickBuy(int i) {
    if (shop) RaiseShopBuy(i, shop->_key);
    UIBase::Close();
}

}  // namespace wl
