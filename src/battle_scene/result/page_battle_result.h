#pragma once

#include "battle_scene/result/page_result_base.h"
#include "core/player/user_info.h"
#include "net/api/match.h"
#include "net/api/shop.h"

namespace wl {

/// Ends a league, bot or friendly match: both players' gains and towers, and the way back to the lobby.
class PageBattleResult : public PageResultBase {
public:
    void Initialize() override;
    void Open() override;
    void Close() override;
    /// Stores the account's new totals and plays the intro. The answer must be a `Success`.
    void Init(const CResInGameFinish& cInfo, Ref<Object> uiEffect, wl::Callback<> onLeave);

    void OnClickGoAds();
    void OnBattleRewardAds(bool ret);
    void ResponseAdsMatchReceive(const CResAdsMatchReceive& param);

    Ref<Object> VS;
    Ref<Object> RedRoot, BlueRoot;
    Ref<Sprite> m_RedCountry, m_BlueCountry;
    Ref<Label> m_RedLevel, m_BlueLevel;
    Ref<Label> m_RedName, m_BlueName;
    Ref<Label> m_RedResult, m_BlueResult;
    Icons m_RedIcon, m_BlueIcon;
    Ref<Label> m_RedExp, m_BlueExp;
    Ref<Label> m_RedCoin, m_BlueCoin;
    Ref<Label> m_RedLeaguePoint, m_BlueLeaguePoint;
    Ref<Object> m_goGoAds;

private:
    void ReportAdvert() override;
    void OnBonusFailed(const CFailed<ReqAdsMatchReceive>&) { block_flag = false; }

    Routine CoInitAni();
    Routine CoAwardTrophies();
    Routine CoAddGold(int gold);
    void ShowPlayers();
    void ShowResult(Label& label, ETeam eTeam) const;
    void ShowOutcome();
    int LaneTowersOf(ETeam eTeam) const;
    int ShownGold() const;

    ResInGameFinish m_ResData;
    CMatchPlayer other_player;
    const CAccount* cAccount = nullptr;
    Ref<Label> m_WinGold;  ///< The coin label of the player's own side.
    std::int64_t finish_sid = 0;
};

}  // namespace wl
