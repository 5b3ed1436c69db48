/*
 * Offers a choice between coin and advert, and runs the callback of the one chosen before closing.
 * Closing it directly runs neither.
 */
#include "lobby/popups/refresh_message.h"

#include "core/sound/sound_manager.h"
#include "core/tables/table_shop.h"
#include "engine/ui/label.h"

namespace wl {
namespace {

constexpr int kShopRenewal = 20001;

}  // namespace

void RefreshMessage::Init(Callback<> CoinCallback, Callback<> AdCallback) {
    m_OnCoinCallback = std::move(CoinCallback);
    m_OnAdCallback = std::move(AdCallback);
    // If the table has no such row, the label keeps its earlier text and the popup still opens.
    if (const auto row = TORVA::TBL::table_shop::Data::GetItem(kShopRenewal)) {
        coin->SetText(std::to_string(row->_price1_value));
    }
    Open();
}

void RefreshMessage::Open() {
    UIBase::Open();
    PlayUiSound(ESoundID::ui_popup_open);
}

void RefreshMessage::Close() {
    PlayUiSound(ESoundID::ui_click);
    UIBase::Close();
}

void RefreshMessage::Choose(const Callback<>& choice) {
    PlayUiSound(ESoundID::ui_click);
    choice();
    Close();
}

}  // namespace wl
