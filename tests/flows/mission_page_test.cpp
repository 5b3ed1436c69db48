/*
 * Checks which missions the page locks and how many stars it shows after clears are reported. No
 * battle is fought for them: Clear sends the reports itself, then comes back to the lobby and
 * opens the page anew to see their effect.
 */
#include "net/api/mission.h"
#include "net/client/client_manager.h"
#include "sub_page_test.h"

namespace wl {
namespace {

class MissionPage : public SubPageLanguageTest {
protected:
    void Clear(int first, int last, api::SetMissionComplete report) {
        // The report is a copy, so its own mission_id serves as the counter while the marks stay
        // the same for each mission.
        for (report.mission_id = first; report.mission_id <= last; ++report.mission_id) {
            ReqSetMissionComplete(report).SendRequest();
            Wait(0.05);
        }
        ComeBack();
        Press("OnClickMission");
    }
    std::size_t LocksOn(std::string_view tab) {
        Press(tab);
        return FindAll("UIMissionSlot/m_Dim").size();
    }
};

TEST_P(MissionPage, MissionsOpenOneByOneAndALevelAfterTheOneBefore) {
    Press("OnClickMission");
    Inspect("missions_new");
    EXPECT_EQ(LocksOn("OnClickTabEasy"), 14u);
    Press("UIMissionSlot/OnClickSlot", 1);
    EXPECT_EQ(Scene(), "Lobby");

    Clear(1, 7, {.top_tower = 1, .bottom_tower = 1});
    Inspect("missions_begun");
    EXPECT_EQ(FindAll("m_Star").size(), 14u);
    // Seven clears open the eighth mission, leaving 15 - 8 = 7 locked; the next level waits for
    // all fifteen.
    EXPECT_EQ(LocksOn("OnClickTabEasy"), 7u);
    EXPECT_EQ(LocksOn("OnClickTabNormal"), 15u);

    Clear(8, 15, {.occupation = 1});
    EXPECT_EQ(LocksOn("OnClickTabEasy"), 0u);
    EXPECT_EQ(LocksOn("OnClickTabHard"), 15u);
    // Normal is looked at last because the tap below goes to the open tab, whose first mission is
    // 16.
    EXPECT_EQ(LocksOn("OnClickTabNormal"), 14u);
    Tap("UIMissionSlot/OnClickSlot", 0);
    EXPECT_EQ(ClientManager::Instance().m_MissionKey, 16);
    WaitForScene("Game_mission");
}
INSTANTIATE_TEST_SUITE_P(, MissionPage, testing::Values(Language::English, Language::Korean));

using MissionStars = SubPageTest;

TEST_F(MissionStars, ShowEveryMarkEverEarned) {
    // Each report lacks a mark that another has, and the last must not take away what the earlier
    // ones earned.
    for (const api::SetMissionComplete clear :
         {api::SetMissionComplete{1, 1, 0, 0}, {1, 0, 1, 1}, {1, 0, 1, 0}}) {
        ReqSetMissionComplete(clear).SendRequest();
        Wait(0.05);
    }
    ComeBack();
    Press("OnClickMission");
    EXPECT_EQ(FindAll("UIMissionSlot/m_Star").size(), 3u);
}

}  // namespace
}  // namespace wl
