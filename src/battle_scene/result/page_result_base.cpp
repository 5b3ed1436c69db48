/*
 * Supplies the steps that result pages build their intros and rewards from. Open looks up the
 * advert component, and Close drops the listeners that a page has added. block_flag ties the rest
 * together: while a page has it set, OnClickGoLobby ignores clicks, and ShowReward or RefuseReward
 * clears it.
 */
#include "battle_scene/result/page_result_base.h"

#include "core/common/com_util.h"
#include "core/events/event_manager.h"
#include "core/player/data_manager.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/services/ads.h"

namespace wl {
namespace {

constexpr int kStringRewardRefused = 10210;
constexpr Color kRewardColor = Rgb(252, 238, 22);

void PlaceEffect(std::string_view strEffect, Object& parent, const Vec3& vWorld) {
    const auto effect =
        ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, strEffect, vWorld);
    if (!effect) return;
    // Scaled only after joining the parent, so that the size of 1 is relative to that parent.
    effect->SetParent(&parent);
    effect->SetLocalScale(Vec3(1));
}

}  // namespace

void PageResultBase::Open() {
    UIBase::Open();
    mAds = World::FindComponent<Ads>();
}

void PageResultBase::Close() {
    UIBase::Close();
    CEventManager::Instance().DelListeners(this);
}

void PageResultBase::OnClickGoLobby() {
    if (block_flag) return;
    if (!m_DataMgr->isNoAds()) {
        if (mAds) mAds->ShowAds();
        ReportAdvert();
    }
    Callback();
}

void PageResultBase::ShowIcons(const Icons& icons, int nCount) {
    // With three icons and nCount 2 the tests see 2, 1 and 0, so the third is hidden; 0 hides them
    // all.
    for (const Ref<Sprite>& icon : icons) icon->Obj().SetActive(nCount-- > 0);
}

void PageResultBase::StampIn(Object& object) {
    object.SetActive(true);
    object.SetLocalScale(Vec3(20));
    ScaleTween::Run(object, 0.2f, Vec3(1));
}

// Dereferences m_UIEffect unchecked, so the caller must make sure that it is not empty.
Routine PageResultBase::CoAward(Ref<Sprite> anchor, std::string_view strEffect) {
    PlaceEffect(strEffect, *m_UIEffect, anchor->Obj().Position());
    PlayUiSound(ESoundID::ui_get_item);
    co_await Seconds(0.3f);
}

void PageResultBase::ShowReward(Label& label, int nAmount) {
    label.SetText(std::to_string(nAmount));
    label.SetColor(kRewardColor);
    PlaceEffect("ef_qel_ui_get2x", label.Obj(), label.Obj().Position());
    block_flag = false;
}

void PageResultBase::RefuseReward() {
    m_UIMgr->SetErrorMessage(ComUtil::GetString(kStringRewardRefused));
    block_flag = false;
}

}  // namespace wl
