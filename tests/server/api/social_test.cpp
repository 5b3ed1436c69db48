/*
 * Signs several players in to one server and checks what each sees of the others: friends,
 * rankings and past seasons. What one player does is confirmed through another's lists, so the
 * order of the requests is part of each test. The season test also moves the server's date, up to
 * the last second before a season ends.
 */
#include "net/records/post.h"
#include "net/records/rank.h"
#include "server/api/api_test.h"

namespace wl::server {
namespace {

using SocialApi = ApiTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the rows, so that ElementsAre checks the ranking as well.
template <class Row>
std::vector<std::string> Names(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row.nickname);
    return names;
}

TEST_F(SocialApi, AFriendshipTakesBothPlayers) {
    const TestPlayer bobby(m_server.Port(), "A Bobby");
    // Case does not matter and part of a name is enough, but the exact name comes first: by
    // alphabet, "A Bobby" would.
    EXPECT_THAT(Names(m_ann.Send(api::GetSearchFriend{"BOB"}).friends), ElementsAre("Bob", "A Bobby"));
    // The searcher is left out, `%` is no wildcard, and an empty text finds nobody.
    for (const char* text : {"Ann", "%", ""})
        EXPECT_THAT(m_ann.Send(api::GetSearchFriend{text}).friends, IsEmpty());

    EXPECT_EQ(m_ann.Send(api::FriendRequest{m_ann.Sid()}).result, eResult::Fail);
    EXPECT_EQ(m_ann.Send(api::FriendRequest{-1}).result, eResult::NoFindAccount);
    EXPECT_EQ(m_ann.Send(api::FriendRequest{m_bob.Sid()}).result, eResult::Success);
    EXPECT_EQ(m_ann.Send(api::FriendRequest{m_bob.Sid()}).result, eResult::DuplicateRequest);
    // Only the player who was asked can agree, neither the sender nor a third one.
    EXPECT_EQ(m_ann.Send(api::FriendAgree{m_bob.Sid()}).result, eResult::Fail);
    EXPECT_EQ(bobby.Send(api::FriendAgree{m_ann.Sid()}).result, eResult::Fail);

    const ResGetFriendRequestList requests = m_bob.Send(api::GetFriendRequestList{});
    EXPECT_THAT(Names(requests.friends), ElementsAre("Ann"));
    EXPECT_EQ(requests.friend_request_count, 1);
    EXPECT_EQ(m_bob.Send(api::FriendCancel{m_ann.Sid()}).friend_request_count, 0);
    EXPECT_THAT(m_ann.Send(api::GetFriendList{}).friends, IsEmpty());

    Befriend(m_ann, m_bob);
    EXPECT_THAT(Names(m_ann.Send(api::GetFriendList{}).friends), ElementsAre("Bob"));
    EXPECT_THAT(Names(m_bob.Send(api::GetFriendList{}).friends), ElementsAre("Ann"));
    EXPECT_EQ(m_bob.Send(api::FriendInfo{m_ann.Sid()}).ready_decks, KeysOf(m_ann.Account().ready_decks));
    m_bob.Send(api::FriendRemove{m_ann.Sid()});
    EXPECT_THAT(m_ann.Send(api::GetFriendList{}).friends, IsEmpty());
}

TEST_F(SocialApi, TheRankingOrdersNamedPlayersByPointsAndShowsTheirMoves) {
    const TestPlayer cat(m_server.Port(), "Cat");
    TestPlayer(m_server.Port()).SignIn("nameless");
    StartBotMatch(cat, "room");
    cat.Send(Report("room", ETeam::Blue));

    const ResSeasonTop top = m_bob.Send(api::SeasonTop{100});
    ASSERT_THAT(Names(top.seasons), ElementsAre("Cat", "Ann", "Bob"));
    // Before its win Cat stood third, behind Ann and Bob.
    EXPECT_EQ(top.seasons[0].rank_before, 3);
    EXPECT_EQ(top.seasons[0].win, 1);
    EXPECT_EQ(top.mySeasons.rank, 3);
    EXPECT_EQ(ToJson(top.mySeasons), ToJson(top.seasons[2]));
    EXPECT_EQ(top.time, 14 * kDay);
    EXPECT_THAT(m_bob.Send(api::SeasonTop{-1}).seasons, IsEmpty());
    EXPECT_THAT(Names(m_bob.Send(api::RankTop{1}).ranks), ElementsAre("Cat"));
    EXPECT_THAT(Names(m_bob.Send(api::RankMine{}).ranks), ElementsAre("Cat", "Ann", "Bob"));
}

TEST_F(SocialApi, ASeasonEndsAfterFourteenDaysAndMailsThoseWhoPlayedOnce) {
    const auto league = m_rules.leagues.GetItem(104);
    m_server.EditAccount(m_bob.Sid(), [&](Account& account) { account.points = league->_league_point; });
    StartBotMatch(m_bob, "room");
    const int points = m_bob.Send(Report("room", ETeam::Blue)).total_league_point;
    // Empties the mailbox, so that only season mail is counted at the end.
    m_bob.Send(api::PostReceiveAll{});

    m_server.AdvanceDate(14 * kDay - 1);
    EXPECT_THAT(m_bob.Send(api::PreSeason{}).seasons, IsEmpty());
    m_server.AdvanceDate(1);
    const ResPreSeason previous = m_bob.Send(api::PreSeason{});
    EXPECT_THAT(Names(previous.seasons), ElementsAre("Bob", "Ann"));
    EXPECT_EQ(previous.mySeason.league_point, points);
    EXPECT_EQ(previous.time, 14 * kDay);
    // Half of the points are carried into the new season, rounded down.
    EXPECT_EQ(m_bob.Send(api::SeasonTop{}).mySeasons.league_point, points / 2);

    // Day 14 plus 43 is day 57, one day into the fifth season, so 13 days are left. Four seasons
    // have ended by then, yet the mail holds only the two rewards for the one that Bob played.
    m_server.AdvanceDate(43 * kDay);
    EXPECT_EQ(m_bob.Send(api::SeasonTop{}).time, 13 * kDay);
    const std::vector<PostVo> mail = m_bob.Send(api::PostGetList{}).posts;
    ASSERT_EQ(mail.size(), 2u);
    EXPECT_EQ(mail[0].post_value, league->_league_reward2);
    EXPECT_EQ(mail[1].post_value, league->_league_reward1);
    EXPECT_EQ(m_ann.SignInAgain().post_count, 4);
}

}  // namespace
}  // namespace wl::server
