/*
 * Runs the page that closes a mission. Init stores the match's marks, sends the clear for a win
 * and starts the intro, so the stars and the server's answer advance independently. The answer
 * comes back through the listeners that Open adds, and a success ends in a gold or gem routine
 * that credits the account and shows the gain. From the report until that reward, a refusal or a
 * failed request, block_flag keeps the lobby button from working.
 */
#include "battle_scene/result/page_mission_result.h"

#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_mission.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world/log.h"
#include "net/client/client_manager.h"
#include "net/services/kavrel_manager.h"

namespace wl {
namespace {

using TORVA::TBL::table_mission;

constexpr int kRewardGold = 1;
constexpr int kRewardGem = 2;

int MissionKey() { return ClientManager::Instance().m_MissionKey; }

// Gives 0 when the table has no row for the mission. That matches neither constant, so ReportClear
// then leaves the icon as it is.
int RewardType() {
    const auto row = table_mission::Data::GetItem(MissionKey());
    return row ? row->_reward_type : 0;
}

}  // namespace

void PageMissionResult::Initialize() {
    PageResultBase::Initialize();
    DeclareRoutine("CoInitAni", [this] { return CoInitAni(); });
}

// Must come before Init, which sends the report: without these listeners nothing would hear the
// answer and clear block_flag.
void PageMissionResult::Open() {
    PageResultBase::Open();
    CEventManager::Instance().AddListener(this, &PageMissionResult::OnResSetMissionComplete);
    CEventManager::Instance().AddListener(this, &PageMissionResult::OnReportFailed);
}

void PageMissionResult::Init(bool bWin, bool bBaseTower, int nLaneTowers, Ref<Object> uiEffect,
                             wl::Callback<> onLeave) {
    win = bWin;
    baseTower = bBaseTower;
    nSubtowerCnt = nLaneTowers;
    m_UIEffect = uiEffect;
    Callback = std::move(onLeave);

    if (const auto row = table_mission::Data::GetItem(MissionKey())) BG->SetSprite(row->_sprite);
    m_IconCoin->Obj().SetActive(win);
    m_TxtCoin->Obj().SetActive(win);
    if (win) ReportClear();
    Complete->Obj().SetActive(false);
    StartRoutine("CoInitAni");
}

// Turns a count into two flags: 1 sets top_tower alone, whichever tower was held, and 2 sets both.
void PageMissionResult::SendClear(bool bBaseTower, int nLaneTowers) {
    ReqSetMissionComplete({.mission_id = MissionKey(),
                           .occupation = bBaseTower,
                           .top_tower = nLaneTowers > 0,
                           .bottom_tower = nLaneTowers >= 2})
        .SendRequest();
}

void PageMissionResult::ReportClear() {
    block_flag = true;
    SendClear(baseTower, nSubtowerCnt);
    m_TxtCoin->SetText("0");
    if (RewardType() == kRewardGold) m_IconCoin->SetSprite("Gp_Icon");
    if (RewardType() == kRewardGem) m_IconCoin->SetSprite("Jewl_Icon");
}

Routine PageMissionResult::CoInitAni() {
    BG->Obj().SetActive(true);
    PlayUiSound(win ? ESoundID::victory_jingle : ESoundID::lose_jingle);
    m_TxtResult->SetText(win ? "Clear" : "Fail");
    if (!win) m_TxtResult->SetColor(kDefeatColor);
    ShowIcons(m_Icon, 0);
    co_await Seconds(1);

    if (win) StampIn(Complete->Obj());
    PlayUiSound(ESoundID::ingame_start_count);
    co_await Seconds(0.5f);

    // This match's marks, whatever the server answers; the mission page shows those of every clear.
    const int nStars = nSubtowerCnt + (win && baseTower);
    // A win with the base tower and both lanes earns 2 + 1 = 3 stars; a loss with one lane still
    // earns 1. CoAward dereferences m_UIEffect, so without it the loop is skipped, yet the lobby
    // button still appears.
    for (int i = 0; m_UIEffect && i < nStars; ++i) co_await CoAward(m_Icon.at(i), "ef_qel_ui_star");
    m_goGoLobby->SetActive(true);
}

void PageMissionResult::OnResSetMissionComplete(const CResSetMissionComplete& param) {
    if (param.data.result != eResult::Success) {
        Log::Error("OnResSetMissionComplete Error Code:{}", EnumName(param.data.result));
        return RefuseReward();
    }
    if (param.data.gold == 0 && param.data.gem == 0) {
        // This may have been a retry, after an attempt that was paid but whose answer was lost.
        m_DataMgr->SetGold(param.data.totalGold);
        m_DataMgr->SetGem(param.data.totalGem);
    }
    // Needed even for a gain of 0, since ShowReward at the end of either routine is what frees the
    // lobby button. A type other than gold takes the gem path.
    StartRoutine(RewardType() == kRewardGold ? CoAddGold(param.data.gold) : CoAddGem(param.data.gem));
}

Routine PageMissionResult::CoAddGold(int gold) {
    co_await Seconds(kRewardDelay);
    m_DataMgr->GetMyInfo().gold += gold;
    ShowReward(*m_TxtCoin, gold);
}

Routine PageMissionResult::CoAddGem(int gem) {
    co_await Seconds(kRewardDelay);
    m_DataMgr->GetMyInfo().gem += gem;
    ShowReward(*m_TxtCoin, gem);
}

void PageMissionResult::ReportAdvert() { KavrelManager::Instance().Ads2(); }

}  // namespace wl
