#pragma once

#include "battle_scene/result/page_result_base.h"
#include "net/api/mission.h"

namespace wl {

/// Ends a mission: a star for each achievement and, for a win, the report to the server and its reward.
class PageMissionResult : public PageResultBase {
public:
    void Initialize() override;
    void Open() override;
    /// `nLaneTowers` is how many of the two the player held at the end.
    void Init(bool bWin, bool bBaseTower, int nLaneTowers, Ref<Object> uiEffect, wl::Callback<> onLeave);

    void OnResSetMissionComplete(const CResSetMissionComplete& param);
    /// Tells the server of the present mission's clear, with this match's marks; the page's own report, and
    /// the one made without the page when it cannot be had.
    static void SendClear(bool bBaseTower, int nLaneTowers);

    Ref<Sprite> BG;
    Ref<Sprite> Complete;
    Ref<Label> m_TxtResult;
    Icons m_Icon;
    Ref<Sprite> m_IconCoin;
    Ref<Label> m_TxtCoin;

private:
    void ReportAdvert() override;
    void OnReportFailed(const CFailed<ReqSetMissionComplete>&) { block_flag = false; }

    void ReportClear();
    Routine CoInitAni();
    Routine CoAddGold(int gold);
    Routine CoAddGem(int gem);

    bool win = false;
    bool baseTower = false;
    int nSubtowerCnt = 0;
};

}  // namespace wl
