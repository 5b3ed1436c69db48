/*
 * Plays the page at the end of a match and settles the player's rewards. `Init` stores the result
 * and starts `CoInitAni`, which fills both panels, brings them in, awards the winner's trophies
 * and then shows the way to the lobby. On the way `ShowOutcome` picks the coin label of the
 * player's side as `m_WinGold`, whose text later serves as the amount for `Close` and for the
 * advert reward. The reply to an advert request returns as an event to which `Open` subscribes.
 */
#include "battle_scene/result/page_battle_result.h"

#include "base/enum_names.h"
#include "core/player/data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/world/log.h"
#include "net/client/client_manager.h"
#include "net/services/ads.h"
#include "net/services/kavrel_manager.h"

namespace wl {
namespace {

bool IsSide(ETeam eTeam) { return eTeam == ETeam::Red || eTeam == ETeam::Blue; }

void ShowNumber(Label& label, int nValue) { label.SetText(std::to_string(nValue)); }

// Keeps the panel's height and moves it sideways to the centre.
void SlideToMiddle(Object& panel) { PositionTween::Run(panel, 0.2f, {0, panel.LocalPosition().y, 0}); }

}  // namespace

void PageBattleResult::Initialize() {
    PageResultBase::Initialize();
    // `Init` starts the routine by this name, so the two strings must match.
    DeclareRoutine("CoInitAni", [this] { return CoInitAni(); });
}

void PageBattleResult::Open() {
    PageResultBase::Open();
    CEventManager::Instance().AddListener(this, &PageBattleResult::ResponseAdsMatchReceive);
    CEventManager::Instance().AddListener(this, &PageBattleResult::OnBonusFailed);
}

void PageBattleResult::Close() {
    PageResultBase::Close();
    // The label is empty when no side could be matched to the player. Friendly battles earn
    // nothing here.
    if (m_WinGold && !ClientManager::Instance().IsFriendlyBattle()) {
        KavrelManager::Instance().EarnVirtualCurrency(ShownGold(), EnumName(EGoodsType::Coin));
    }
}

void PageBattleResult::Init(const CResInGameFinish& cInfo, Ref<Object> uiEffect, wl::Callback<> onLeave) {
    m_UIEffect = uiEffect;
    Callback = std::move(onLeave);
    m_ResData = cInfo.data;
    // These are new totals and not gains, so they replace what the data manager has.
    m_DataMgr->SetExp(m_ResData.total_exp);
    m_DataMgr->SetLeaguePoint(m_ResData.total_league_point);
    m_DataMgr->SetMasterLevel(m_ResData.master_level);
    m_DataMgr->SetLeague(m_ResData.league_key);
    m_DataMgr->SetGold(m_ResData.total_gold);
    m_DataMgr->SetGem(m_ResData.total_gem);
    finish_sid = m_ResData.finish_sid;
    // Must be set before the routine starts, since `ShowOutcome` compares names through it.
    cAccount = &m_DataMgr->GetMyInfo();
    StartRoutine("CoInitAni");
}

Routine PageBattleResult::CoInitAni() {
    ShowPlayers();
    ShowOutcome();
    co_await Seconds(1);

    StampIn(*VS);
    PlayUiSound(ESoundID::ingame_start_count);
    co_await Seconds(0.6f);

    SlideToMiddle(*RedRoot);
    SlideToMiddle(*BlueRoot);
    co_await Seconds(0.7f);

    // A draw has no winner to award, so the sequence goes straight on to the lobby button.
    if (m_UIEffect && IsSide(m_ResData.win_team)) co_await CoAwardTrophies();
    m_goGoLobby->SetActive(true);
    if (!ClientManager::Instance().IsFriendlyBattle()) m_goGoAds->SetActive(false);
}

void PageBattleResult::ShowPlayers() {
    m_RedCountry->SetSprite(m_ResData.red_country);
    m_RedLevel->SetText(fmt::format("Lv.{}", m_ResData.red_level));
    m_RedName->SetText(m_ResData.red_id);
    ShowNumber(*m_RedExp, m_ResData.red_exp);
    ShowNumber(*m_RedCoin, m_ResData.red_gold);
    ShowNumber(*m_RedLeaguePoint, m_ResData.red_league_point);

    m_BlueCountry->SetSprite(m_ResData.blue_country);
    m_BlueLevel->SetText(fmt::format("Lv.{}", m_ResData.blue_level));
    m_BlueName->SetText(m_ResData.blue_id);
    ShowNumber(*m_BlueExp, m_ResData.blue_exp);
    ShowNumber(*m_BlueCoin, m_ResData.blue_gold);
    ShowNumber(*m_BlueLeaguePoint, m_ResData.blue_league_point);
}

void PageBattleResult::ShowResult(Label& label, ETeam eTeam) const {
    // Any winner other than Red or Blue counts as a draw.
    if (!IsSide(m_ResData.win_team)) return label.SetText("DRAW");
    if (eTeam == m_ResData.win_team) return label.SetText("WIN");
    label.SetText("LOSE");
    label.SetColor(kDefeatColor);
}

void PageBattleResult::ShowOutcome() {
    const ETeam eWinner = m_ResData.win_team;
    ShowResult(*m_RedResult, ETeam::Red);
    ShowResult(*m_BlueResult, ETeam::Blue);
    // The winner's towers come later, as trophies.
    ShowIcons(m_RedIcon, eWinner == ETeam::Red ? 0 : LaneTowersOf(ETeam::Red));
    ShowIcons(m_BlueIcon, eWinner == ETeam::Blue ? 0 : LaneTowersOf(ETeam::Blue));

    // The result does not say which side is the player's, so it is found by nickname.
    const bool bIsRed = m_ResData.red_id == cAccount->nNickname;
    const bool bIsBlue = m_ResData.blue_id == cAccount->nNickname;
    if (IsSide(eWinner)) {
        const bool bWon = eWinner == ETeam::Red ? bIsRed : bIsBlue;
        // If Blue won and the player's name is the red one, `bWon` is false and his side is Blue's
        // opponent, Red: he gets the red coin label and the losing jingle.
        const ETeam eMine = bWon ? eWinner : OpponentOf(eWinner);
        m_WinGold = eMine == ETeam::Red ? m_RedCoin : m_BlueCoin;
        PlayUiSound(bWon ? ESoundID::victory_jingle : ESoundID::lose_jingle);
    } else if (bIsRed || bIsBlue) {
        // A draw plays no jingle. If neither name matches, `m_WinGold` stays as it was.
        m_WinGold = bIsRed ? m_RedCoin : m_BlueCoin;
    }
}

Routine PageBattleResult::CoAwardTrophies() {
    const ETeam eWinner = m_ResData.win_team;
    const Icons& anchors = eWinner == ETeam::Red ? m_RedIcon : m_BlueIcon;
    // Shared by both kinds of trophy, so they fill the anchors without gaps: the base and one lane
    // tower take 0 and 1. All three towers need three anchors.
    std::size_t nNext = 0;
    if (m_ResData.base_occu == eWinner) co_await CoAward(anchors.at(nNext++), "ef_qel_ui_tower_base");
    for (int i = 0; i < LaneTowersOf(eWinner); ++i) {
        co_await CoAward(anchors.at(nNext++), "ef_qel_ui_tower_gold");
    }
}

int PageBattleResult::LaneTowersOf(ETeam eTeam) const {
    // Adds two comparisons, each 0 or 1, so the result runs from 0 to 2.
    return (m_ResData.top_tower == eTeam) + (m_ResData.bot_tower == eTeam);
}

// Reads the number back from the label. Callers must first check that `m_WinGold` is set, and its
// text has to begin with a number or `stoi` throws.
int PageBattleResult::ShownGold() const { return std::stoi(m_WinGold->Text()); }

void PageBattleResult::ReportAdvert() { KavrelManager::Instance().Ads(); }

void PageBattleResult::OnClickGoAds() {
    // Hidden at once, so one offer cannot be clicked twice.
    m_goGoAds->SetActive(false);
    if (mAds) mAds->ShowAds({this, &PageBattleResult::OnBattleRewardAds});
}

void PageBattleResult::OnBattleRewardAds(bool ret) {
    // Without a completed advert there is no request, and the page is left through the handler
    // given to `Init`.
    if (!ret) return Callback();
    // Stays set while the reply is on its way; on success `CoAddGold` clears it once the reward
    // has been handed on for display.
    block_flag = true;
    ReqAdsMatchReceive({.finish_sid = finish_sid}).SendRequest();
}

void PageBattleResult::ResponseAdsMatchReceive(const CResAdsMatchReceive& param) {
    if (param.data.result != eResult::Success) {
        Log::Error("ResponseAdsMatchReceive Error Code:{}", EnumName(param.data.result));
        return RefuseReward();
    }
    StartRoutine(CoAddGold(param.data.gold));
}

Routine PageBattleResult::CoAddGold(int gold) {
    co_await Seconds(kRewardDelay);
    // The reply carries a gain and not a total, so it is added. With 120 on the label and a reward
    // of 50, `ShowReward` gets 170.
    m_DataMgr->GetMyInfo().gold += gold;
    if (m_WinGold) ShowReward(*m_WinGold, ShownGold() + gold);
    block_flag = false;
}

}  // namespace wl
