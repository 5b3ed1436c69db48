/*
 * Lets the server carry out a request while the client misses the first answer, then checks that
 * the screen still matches the stored account. A proxied test arms the proxy for one path,
 * triggers the action and compares balances. The session tests use a second sign-in and a client
 * in another time zone.
 */
#include <cstdlib>

#include "engine/services/identity.h"
#include "flows/proxied_test.h"
#include "support/test_player.h"

namespace wl {
namespace {

class LostAnswer : public ProxiedTest {
protected:
    /// The server carries out the next such request, but only a retry is answered.
    void LoseTheNext(const std::string& path) {
        // Meddled() reads 1 while the first answer passes, so that one is lost; from the second on
        // the truth goes through.
        m_proxy.Meddle(path,
                       [this](const std::string& answer) { return m_proxy.Meddled() == 1 ? "" : answer; });
    }
    void ExpectTheStoredBalances() {
        Wait(3);
        // The lost answer and a single retry.
        EXPECT_EQ(m_proxy.Meddled(), 2);
        const server::Account stored = m_server.StoredAccount(m_sid);
        // Without this, an action that changed nothing would pass the comparison below.
        EXPECT_NE(std::pair(stored.gold, stored.gem), m_startingBalances);
        EXPECT_EQ(GoldAndGems(), std::pair(stored.gold, stored.gem));
    }

    // Read while the fixture is constructed, hence before the test body spends or earns anything.
    const std::pair<int, int> m_startingBalances = GoldAndGems();
};

TEST_F(LostAnswer, APurchaseIsStillShown) {
    LoseTheNext("shop/buy.do");
    Raise(CEventShopBuy(PriceType::Gem, 102));
    ExpectTheStoredBalances();
    EXPECT_TRUE(DataManager::Instance().IsMyDeck(102));
}

TEST_F(LostAnswer, AMailIsStillShownAsTaken) {
    LoseTheNext("post/receivePost.do");
    Press("OnclickPost");
    Tap("OnClickRecv");
    ExpectTheStoredBalances();
    EXPECT_EQ(Text("m_lbCount"), "3/100");
    // The retry finds the mail already taken, so it is refused, yet the page must show it as
    // taken.
    EXPECT_TRUE(TakeError("OnRecvMailRecv Error Code:Fail"));
}

TEST_F(LostAnswer, AMissionsRewardIsStillShown) {
    LoseTheNext("mission/setMissionComplete.do");
    WinTheFirstMission();
    Wait(5);
    Tap("OnClickGoLobby");
    ExpectTheStoredBalances();
}

using Session = SubPageTest;

TEST_F(Session, ThatHasEndedLeadsToANewSignIn) {
    // A second sign-in under the same device id ends the session that the game holds.
    TestPlayer(m_server.Port()).SignIn(DeviceId());
    Press("OnclickPost");
    Tap("PopupMessage/OnClickOK");
    EnterLobby(*this);
    Press("OnclickPost");
    EXPECT_EQ(Text("m_lbCount"), "4/100");
}

TEST_F(Session, InAnotherTimeZoneCountsDownTheSameHalfHour) {
    const std::string ownZone = std::getenv("TZ") ? std::getenv("TZ") : "";
    // POSIX counts plus as west, so this is 11:17 behind UTC. A client that mixed up the zones
    // would be 17 minutes off within the half hour. The variable is restored once the new player
    // has started with it.
    setenv("TZ", "WEST+11:17", 1);
    RemotePlayer& bob = AddPlayer();
    ownZone.empty() ? unsetenv("TZ") : setenv("TZ", ownZone.c_str(), 1);

    SignIn(bob, "Bob");
    EXPECT_THAT(bob.Text("m_RefreshTime"), testing::MatchesRegex("(2[5-9]|30):.."));
}

}  // namespace
}  // namespace wl
