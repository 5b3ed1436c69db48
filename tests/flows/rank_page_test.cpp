/*
 * Checks the ranking page against a server whose accounts, date and matches the test sets up
 * itself. Standings are written straight into the accounts, the date is moved past the end of the
 * season, and bot matches are played by bare requests. The game restarts after such a change, so
 * that it shows what the server has stored. Both tests run in English and in Korean.
 */
#include "engine/ui/scroll_view.h"
#include "lobby/rank/page_rank.h"
#include "net/api/match.h"
#include "net/records/friends.h"
#include "sub_page_test.h"
#include "support/test_player.h"

namespace wl {
namespace {

class RankPage : public SubPageLanguageTest {
protected:
    // Plays a whole match without a battle scene: four requests create it, add the bot, begin it
    // and report the winner. They name the same room and must go out in this order, with a moment
    // after each.
    void PlayBot(const std::string& room, ETeam winner) {
        const auto send = [this](ReqBase&& request) {
            request.SendRequest();
            Wait(0.1);
        };
        send(ReqInGameCreate({.room_name = room, .deck_key = {1001}}));
        send(ReqCreateBot({.room_name = room}));
        send(ReqInGameBegin({.room_name = room}));
        send(ReqInGameFinish({.room_name = room, .win_team = static_cast<int>(winner)}));
    }
};

TEST_P(RankPage, ShowsAHundredPlayersTheirLastSeasonAndHerBattles) {
    ComeBack();
    Press("OnClickRanking");
    Press("OnClickRankMine");
    EXPECT_TRUE(Sees("NoLastSeason"));
    Inspect("rank_last_empty");
    Press("OnClickMatchLog");
    EXPECT_TRUE(Sees("m_Nodata_Battle"));
    Inspect("rank_log_empty");

    std::vector<TestPlayer> rivals;
    for (int i = 0; i < 101; ++i) {
        // The reference holds only until the next emplace_back may move the vector's elements, so
        // it is used within this round alone.
        const TestPlayer& rival = rivals.emplace_back(m_server.Port(), "Rival" + std::to_string(i));
        m_server.EditAccount(rival.Sid(), [i](server::Account& account) {
            // The points fall by 14 a player: 1500, 1486, 1472 and so on down to 100 for the last.
            // Ann's 1480 below puts her third, between Rival1 and Rival2.
            account.points = 1500 - 14 * i;
            // Rival0 rises from 4 to 1, Rival1 from 3 to 2, and Rival2 drops from 2 to 4 because
            // Ann comes in between. Those are the +3, +1 and -2 expected below.
            account.rank_before = 4 - i;
            account.country = std::array{"KR", "DE", "BR"}[i % 3];
        });
    }
    ComeBackWith([](server::Account& account) {
        account.points = 1480;
        account.rank_before = 3;
        account.wins = 2;
        account.losses = 1;
    });
    Press("OnClickRanking");
    Inspect("rank_top");
    EXPECT_EQ(Text("m_MyRank"), "3");
    // Two wins in three battles. The first row belongs to Rival0, who has not fought, and must
    // show 0 % without a division by zero.
    EXPECT_EQ(Text("m_MyWins"), "66.7 %");
    EXPECT_EQ(Text("m_Wins"), "0 %");
    EXPECT_EQ(Find("OnClickSlot", 1).sprite, "List_Bg");
    EXPECT_EQ(Find("OnClickSlot", 2).sprite, "List_Bg_me");
    EXPECT_EQ(Find("m_UpDown", 2).sprite, "Arrow_Mid");
    EXPECT_THAT(Texts("m_UpDownText"), testing::IsSupersetOf({"+3", "+1", "-2"}));
    // There are 102 players, yet the list must end at rank 100.
    World::FindComponent<PageRank>()->m_Scrollbar_Top->SetValue(1);
    EXPECT_EQ(Texts("m_RankNum").back(), "100");

    // Two weeks on, the standings above have become those of last season. The three bot matches
    // then give the battle log one entry for each outcome.
    m_server.AdvanceDate(14 * 24 * 3600);
    PlayBot("first", ETeam::Neutral);
    PlayBot("second", ETeam::Red);
    PlayBot("third", ETeam::Blue);
    ComeBack();
    Press("OnClickRanking");
    Press("OnClickRankMine");
    EXPECT_EQ(Text("m_MyRankPrev"), "3");
    EXPECT_EQ(Text("m_LeaguePoint"), "1500");
    EXPECT_FALSE(Sees("m_UpDown"));
    Press("OnClickSlot", 2);
    Press("OnClickFriend");
    EXPECT_TRUE(Sees("OnClickFriend")) << "the button is dead on her own row";
    TapAt(Find("m_MyRankPrev").center);
    Press("OnClickSlot", 1);
    Inspect("rank_last_menu");
    Press("OnClickFriend");
    // Rows count from 0 and Ann's is row 2, so row 1 is Rival1, who is asked on his own session
    // whether the request arrived.
    EXPECT_EQ(rivals[1].Send(api::GetFriendRequestList{}).friends.size(), 1u);
    Press("OnClickOK");
    Press("OnClickSlot", 0);
    Press("OnClickOpenDeck");
    EXPECT_EQ(Text("PopupMatchDeck/m_nickname"), "Rival0");
    EXPECT_EQ(FindAll("PopupMatchDeck/m_Card").size(), 6u);
    Inspect("rank_card");
    Press("PopupMatchDeck/Close");

    Press("OnClickMatchLog");
    Inspect("rank_log");
    EXPECT_THAT(Texts("m_result"),
                testing::UnorderedElementsAre(ComUtil::GetString(172), ComUtil::GetString(173),
                                              ComUtil::GetString(174)));
    Press("OnClickSlot", 0);
    Press("OnClickFriend");  // Dead on a bot's row too.
    Inspect("rank_bot_menu");
    Press("OnClickOpenDeck");
    EXPECT_EQ(Text("PopupMatchDeck/m_nickname"), "Bot");
    EXPECT_FALSE(Sees("PopupMatchDeck/m_Card")) << "the last player's cards must not pass for the bot's";
    Inspect("rank_bot_card");
}

TEST_P(RankPage, TheSeasonIsOffInItsLastHour) {
    m_server.SetDate(m_server.Date());
    const auto left = TestPlayer(m_server.Port(), "Bob").Send(api::SeasonTop{1}).time;
    // Leaves 3610 seconds. After the 3 second wait and the tap the page shows 01:00:07 or
    // 01:00:06, and 9 seconds more take it below the full hour at which the season goes off.
    m_server.AdvanceDate(left - 3610);
    ComeBack();
    Wait(3);  // It counts on while the page is hidden.
    Press("OnClickRanking");
    EXPECT_THAT(Text("m_SeasonTime"), testing::AnyOf("01:00:07", "01:00:06"));
    EXPECT_EQ(FindAll("m_RankNum").size(), 2u);
    Wait(9);
    EXPECT_EQ(Text("m_SeasonTime"), "Season off");
    EXPECT_TRUE(Sees("m_SeasonOffRank"));
    EXPECT_FALSE(Sees("UIRankBar") || Sees("m_Nodata_Top"));
    Inspect("rank_off");
}
INSTANTIATE_TEST_SUITE_P(, RankPage, testing::Values(Language::English, Language::Korean));

}  // namespace
}  // namespace wl
