/*
 * Switches between the shop's two tabs and passes on a tap on a package as a purchase.
 */
#include "lobby/shop/page_shop.h"

#include "core/sound/sound_manager.h"
#include "core/tables/table_shop.h"
#include "lobby/common/tab_look.h"
#include "lobby/shop/item_popup.h"

namespace wl {

void PageShop::ChooseTab(const Object& root) {
    PlayUiSound(ESoundID::ui_click);
    // Tabs are told apart by the address of their root, so the very object must be passed, not a
    // copy.
    const bool bGem = &root == m_RootGem.Get();
    ShowTab(*m_GemTabBG, *m_GemTabText, bGem);
    ShowTab(*m_GoldTabBG, *m_GoldTabText, !bGem);
    m_RootGem->SetActive(bGem);
    m_RootGold->SetActive(!bGem);
}

void PageShop::OnClickBuy(int key) {
    // A key without a row does nothing.
    if (const auto row = TORVA::TBL::table_shop::Data::GetItem(key)) RaiseShopBuy(row->_product_type, key);
}

}  // namespace wl
