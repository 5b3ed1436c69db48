#pragma once

#include <cstdint>
#include <vector>

#include "core/player/user_info.h"
#include "lobby/rank/player_row.h"
#include "net/records/rank.h"

namespace wl {

class Grid;
class ScrollBar;
class ScrollView;

/// The rankings of this season ("Top") and of the previous one ("Mine"), and the player's last matches.
/// It sends the requests; the main page hands it the answers.
class PageRank : public Component {
public:
    /// The season is off once less than this many seconds are left of it.
    static constexpr std::int64_t kSeasonOffSeconds = 3600;

    void Init(const CAccount& account);
    void ReqRankTop();
    void ReqRankMine();
    void ReqMatchLog();

    void DisplayRankTop(const std::vector<SeasonVo>& list);
    void DisplayMyRankTop(const SeasonVo& my);
    void DisplayRankMine(const std::vector<SeasonVo>& list);
    void DisplayMyRankMine(const SeasonVo& my);
    void DisplayMatchLog(const std::vector<MatchLogVo>& logs);
    void DisplayRemainTime(std::int64_t seconds);

    void OnClickRaking();
    void OnClickRankMine();
    void OnClickMatchLog();
    Routine ResetScrollbar();

    Ref<ScrollView> m_ScrollView_Top, m_ScrollView_Mine, m_ScrollView_Log;
    Ref<ScrollBar> m_Scrollbar_Top, m_Scrollbar_Mine, m_Scrollbar_Log;
    Ref<Grid> m_RankTop_Grid, m_RankMine_Grid, m_MatchLog_Grid;
    Ref<Object> m_RankingTop, m_RankgMine, m_MatchLog;
    Ref<Sprite> m_RankingTopTab, m_RankMineTab, m_MatchLogTab;
    Ref<Label> m_RankingTopTabLabel, m_RankMineTabLabel, m_MatchLogTabLabel;
    Ref<Label> m_Nodata_Battle, m_Nodata_Top;
    Ref<Label> m_SeasonOffRank, m_SeasonOffPrev;
    Ref<Label> m_MyRank, m_MyWins, m_MyRankPrev, m_MyWinsPrev;
    Ref<Label> m_SeasonTime;
    /// The row menu, and the part of it that moves to the tapped row.
    Ref<Object> m_GoButtonGroup;
    Ref<Object> m_tfPopGroup;

    /// Seconds left in the season at the real time `checkTime`.
    std::int64_t remainTime = 0;
    float checkTime = 0;

private:
    /// What the row menu's buttons call back with.
    enum MenuAction {
        kLogDeck = 1,
        kLogFriend,
        kSeasonDeck,
        kPreSeasonDeck,
        kSeasonFriend,
        kPreSeasonFriend
    };

    void OnStart() override { HideMenu(); }
    void OnDisable() override { HideMenu(); }
    void OnFrame() override;
    void ShowSeasonOff(bool bOff);
    void ChooseTab(const Object& root);
    void FillRanking(Grid& grid, const std::vector<SeasonVo>& list, bool updown, const RowCallback& callback);

    void OnCallbackSeasonList(int index, const Vec3& position);
    void OnCallbackPreSeasonList(int index, const Vec3& position);
    void OnCallbackFriendList(int index, const Vec3& position);
    void OpenMenu(MenuAction deck, MenuAction befriend, std::int64_t nSID, const Vec3& position);
    void HideMenu() { m_GoButtonGroup->SetActive(false); }
    void PopupButtonGroup(int action);

    CAccount cAccount;
    std::vector<MatchLogVo> LogList;
    std::vector<SeasonVo> SeasonList;
    std::vector<SeasonVo> PreSeasonList;
    // The tapped row of each list.
    int m_LogIndex = 0;
    int m_SeasonIndex = 0;
    int m_PreSeasonIndex = 0;
};

}  // namespace wl
