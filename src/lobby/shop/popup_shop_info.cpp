/*
 * Describes a shop package and sends its purchase. Init keeps the row that OnClickBuy later uses.
 */
#include "lobby/shop/popup_shop_info.h"

#include <array>

#include "core/common/com_util.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_shop.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {
namespace {

constexpr int kFirstPackageKey = 10001;
constexpr std::array kPackagePictures{"Gold_01", "Gold_02", "Gold_03", "Gem_01", "Gem_02", "Gem_03"};

}  // namespace

bool PopupShopInfo::Init(const ShopRow& row) {
    if (!row) return false;
    m_Shop = row;
    // Key 10001 gives 0 and "Gold_01", 10004 gives 3 and "Gem_01". Keys outside 10001 to 10006
    // leave the picture as it is.
    const int package = row->_key - kFirstPackageKey;
    if (package >= 0 && package < std::ssize(kPackagePictures)) icon->SetSprite(kPackagePictures[package]);
    icon->SetSize(Sprites::SizeOf(icon->Name()));
    description->SetText(ComUtil::GetString(row->_dec_key1));
    ShopName->SetText(ComUtil::GetString(row->_name_key));
    return true;
}

void PopupShopInfo::OnClickBuy() {
    // The payment type comes from the row, not from the button as in ItemPopup. The popup closes
    // even without a row.
    if (m_Shop) RaiseShopBuy(m_Shop->_product_type, m_Shop->_key);
    UIBase::Close();
}

void PopupShopInfo::OnClickConfirm() { PlayUiSound(ESoundID::ui_click); }

}  // namespace wl
