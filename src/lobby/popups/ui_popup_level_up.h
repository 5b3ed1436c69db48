#pragma once

#include <array>

#include "core/common/enums.h"
#include "core/ui/ui_base.h"
#include "engine/world/callback.h"

namespace wl {

class Label;
class Sprite;

/// Shows the level just reached and its reward, which joins the balances when the popup closes.
class UIPopupLevelUp : public UIBase {
public:
    struct CInnerGoods {
        void DisplayInfo(EGoodsType eType, int nValue) const;

        Ref<Sprite> sprIcon;
        Ref<Label> lbValue;
    };

    /// Opens on the pending reward; `cb` runs after the close button.
    void DisplayReward(Callback<> cb);
    void OnClickClose();
    void Close() override;

    Ref<Label> m_lbLevel;
    /// The layouts for one reward and for two.
    std::array<Ref<Object>, 2> m_goRewardRoot;
    CInnerGoods m_SingleGoods;
    /// Gold, then gems.
    std::array<CInnerGoods, 2> m_MultiGoods;

private:
    void DisplayGoods();

    Ref<Object> m_goEffect;
    int nGold = 0;
    int nGem = 0;
    Callback<> m_cb;
};

}  // namespace wl
