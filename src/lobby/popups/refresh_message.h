#pragma once

#include "core/ui/ui_base.h"
#include "engine/world/callback.h"

namespace wl {

class Label;

/// Offers to renew the lent pool early, for gold or for watching an advert.
class RefreshMessage : public UIBase {
public:
    /// Shows the price and opens the popup. Whether the player can pay is for `CoinCallback` to check.
    void Init(Callback<> CoinCallback, Callback<> AdCallback);

    void Open() override;
    void Close() override;
    void OnClickCoin() { Choose(m_OnCoinCallback); }
    void OnClickAd() { Choose(m_OnAdCallback); }

    Ref<Label> coin;

private:
    void Choose(const Callback<>& choice);

    Callback<> m_OnCoinCallback;
    Callback<> m_OnAdCallback;
};

}  // namespace wl
