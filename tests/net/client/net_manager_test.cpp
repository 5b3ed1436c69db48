/*
 * Drives the one `NetManager` instance against the recording server and checks the path and body
 * of what it sends, and when the connection blind is up. A request is judged in a fixed order: the
 * answer is scripted, the shortcut is called, one `Step` passes, and then the last recorded
 * request is read. The instance is shared, so a blind left up by one call would be seen by the
 * next.
 */
#include "net/client/net_manager.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "net/net_test.h"

namespace wl {
namespace {

using NetManagerTest = NetTest;

TEST_F(NetManagerTest, EachShortcutReachesItsEndpointAndOnlyTheLobbysRaiseTheBlind) {
    NetManager& net = NetManager::Instance();
    const std::string ofFriend = R"({"friend_account_sid":5})";
    const std::string withSid = R"({"friend_account_sid":5,"sid":0})";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { net.RequestGetRoomPlayer("r"); }, R"(ingame/getMatchOtherAccount.do {"room_name":"r"})"},
        {[&] { net.RequestGameStart("r"); }, R"(ingame/begin.do {"room_name":"r","bot":false})"},
        {[&] { net.RequestFriendList(); }, "friend/getFriendList.do {}"},
        {[&] { net.RequestFriendRequestList(); }, "friend/getFriendRequestList.do {}"},
        {[&] { net.RequestFriendSearch("n"); }, R"(friend/searchFriendList.do {"nickname":"n"})"},
        {[&] { net.RequestFriendRequest(5); }, "friend/requestFriend.do " + withSid},
        {[&] { net.RequestFriendAgree(5); }, "friend/agreeFriend.do " + withSid},
        {[&] { net.RequestFriendCancel(5); }, "friend/cancelFriend.do " + withSid},
        {[&] { net.RequestFriendRemove(5); }, "friend/removeFriend.do " + withSid},
        {[&] { net.RequestFriendInfo(5); }, "friend/FriendInfo.do " + ofFriend},
        {[&] { net.RequestFriendCheck(5); }, "ingame/checkMatchFriend.do " + ofFriend},
        {[&] { net.RequestMailRecv(5); }, R"(post/receivePost.do {"post_sid":5})"},
        {[&] { net.RequestMailRecvAll(); }, "post/receivePostAll.do {}"},
    };
    for (const auto& [request, sent] : cases) {
        Succeed();
        request();
        Step();
        EXPECT_EQ(Sent().back(), sent);
        // Only the two room requests carry a `room_name`, so the expected text itself tells the
        // kind: `ingame/begin.do` must leave the blind down, `friend/getFriendList.do` must raise
        // it.
        EXPECT_EQ(IsBlind(), sent.find("room_name") == std::string::npos) << sent;
        // Lowered by hand, so that the next check of the blind speaks of its own request alone.
        net.HideConnectServer();
    }
}

TEST_F(NetManagerTest, TheBlindTakesThePointerBeforeItShowsAndOneAnswerLowersIt) {
    NetManager& net = NetManager::Instance();
    net.ShowConnectServer();
    // Two shows stand against the single hide below: a blind that counted its callers would still
    // cover the pointer after it.
    net.ShowConnectServer();
    InputFeed::MovePointer({5, 5});
    Step();
    const auto covering = Ui::ObjectUnderPointer();
    EXPECT_TRUE(covering && covering->GetAbove<ConnectBlind>());

    net.HideConnectServer();
    Step();
    EXPECT_FALSE(Ui::ObjectUnderPointer());
}

}  // namespace
}  // namespace wl
