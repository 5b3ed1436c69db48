/*
 * Shows a level-up reward and pays it out on closing. DisplayReward copies the pending gold and
 * gems into members, draws them and opens the popup; Close adds them to the balances, refreshes
 * the main page and removes the effect. The close button also runs the caller's callback, which a
 * direct Close does not.
 */
#include "lobby/popups/ui_popup_level_up.h"

#include "base/enum_names.h"
#include "core/player/data_manager.h"
#include "core/resources/resource_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/main/page_main.h"
#include "net/client/client_manager.h"
#include "net/services/kavrel_manager.h"

namespace wl {
namespace {

constexpr Color kGemColor{0.45f, 0.75f, 1, 1};
constexpr Color kGoldColor{1, 0.81f, 0.24f, 1};

// Draws the amount and reports it as earned; the player's balance does not change until Close.
void Award(const UIPopupLevelUp::CInnerGoods& goods, EGoodsType eType, int nValue) {
    goods.DisplayInfo(eType, nValue);
    KavrelManager::Instance().EarnVirtualCurrency(nValue, EnumName(eType));
}

}  // namespace

void UIPopupLevelUp::CInnerGoods::DisplayInfo(EGoodsType eType, int nValue) const {
    const bool bGems = eType == EGoodsType::Pelto;
    sprIcon->SetSprite(bGems ? "Gem_01" : "Gold_01");
    lbValue->SetText(std::to_string(nValue));
    lbValue->SetColor(bGems ? kGemColor : kGoldColor);
}

void UIPopupLevelUp::DisplayReward(Callback<> cb) {
    m_cb = std::move(cb);
    const SRewardGoods reward = ClientManager::Instance().GetLevelReward();
    nGold = reward.nGold;
    nGem = reward.nGem;
    m_lbLevel->SetText(std::to_string(m_DataMgr->m_MyInfo.nLevel));
    DisplayGoods();

    m_goEffect = ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, "ef_qel_ui_levelup",
                                                          Obj().Position());
    m_goEffect->SetParent(&Obj());
    m_goEffect->SetLocalScale(Vec3(0));  // It grows by itself.

    Open();
    KavrelManager::Instance().LevelUp();
}

void UIPopupLevelUp::DisplayGoods() {
    // With 50 gold and 0 gems only the single layout shows; with 50 gold and 5 gems only the
    // double one does. If both are zero, the last branch shows 0 gems.
    const bool bBoth = nGold != 0 && nGem != 0;
    m_goRewardRoot[0]->SetActive(!bBoth);
    m_goRewardRoot[1]->SetActive(bBoth);
    if (bBoth) {
        Award(m_MultiGoods[0], EGoodsType::Coin, nGold);
        Award(m_MultiGoods[1], EGoodsType::Pelto, nGem);
    } else if (nGold != 0) {
        Award(m_SingleGoods, EGoodsType::Coin, nGold);
    } else {
        Award(m_SingleGoods, EGoodsType::Pelto, nGem);
    }
}

void UIPopupLevelUp::OnClickClose() {
    // Closing pays the reward, so the callback already finds the new balances.
    Close();
    m_cb();
}

// The reward is paid here so that the back key does not lose it.
void UIPopupLevelUp::Close() {
    // The exchange zeroes each amount as it is paid, so a second Close adds nothing.
    m_DataMgr->SetGem(m_DataMgr->m_MyInfo.gem + std::exchange(nGem, 0));
    m_DataMgr->SetGold(m_DataMgr->m_MyInfo.gold + std::exchange(nGold, 0));
    // The page is refreshed after the payment so that it can draw the new balances.
    if (const auto page = m_UIMgr->GetPage<PageMain>(EUIDialog::PageMain)) page->Init(true);

    if (m_goEffect) m_goEffect->Destroy();
    m_goEffect = nullptr;
    UIBase::Close();
}

}  // namespace wl
