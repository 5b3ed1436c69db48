/*
 * Follows the game from its first screen to the lobby: logo, terms, maintenance document, sign-in
 * and nickname. Each test loads a start scene, sets the stored preferences or the server's state
 * that decide the path, and checks which page or message comes next. Failures are provoked by
 * stopping the server, by a site file that cannot be parsed, or by raising refused answers as
 * events.
 */
#include "core/player/data_manager.h"
#include "engine/services/identity.h"
#include "engine/services/prefs.h"
#include "engine/world/application.h"
#include "net/api/account.h"
#include "net/client/net_manager.h"
#include "support/game_test.h"
#include "support/sign_in.h"
#include "support/test_player.h"

namespace wl {
namespace {

class StartupTest : public GameTest {
protected:
    // With the terms already accepted in the preferences, the start goes on to the sign-in without
    // PopupTerms.
    void StartPastTheTerms() {
        Prefs::SetInt("TERMS", 1);
        Load("Loding");
    }
    std::string Message() {
        WaitFor("PopupMessage");
        return Text("PopupMessage/description");
    }
    // The fields go into the JSON object as they stand, after the version code, so a text that is
    // no member, such as "oops", makes the whole document unreadable.
    void Announce(int nOldestVersion, const std::string& fields) {
        m_server.OverrideSiteFile("QEL/maintenance.json",
                                  fmt::format(R"({{"version_code": {}, {}}})", nOldestVersion, fields));
    }
    static int Version() { return std::stoi(Application::Version()); }
    static const CAccount& Account() { return DataManager::Instance().GetMyInfo(); }
};

TEST_F(StartupTest, AFirstRunShowsTheLogoAndTheTermsAndThenLeavesForTheTutorial) {
    Load("Intro");
    Wait(3);
    EXPECT_TRUE(Sees("m_texLogo/Logo"));
    // That is 5.7 seconds in all: the logo is gone by then, but the terms are not awaited until
    // the next step.
    Wait(2.7);
    EXPECT_EQ(Scene(), "Intro");
    EXPECT_FALSE(Sees("m_texLogo"));

    WaitFor("PopupTerms", 3);
    EXPECT_FALSE(GameServices::IsActivated());
    EXPECT_TRUE(DataManager::Instance().EventTexture);
    Tap("OnClickView2");
    EXPECT_TRUE(Logged("galdrin_terms/privacy.html"));

    // Agreeing must fail with only the first box ticked, with none after the second tap has
    // cleared it, and with only the second. The tap after the loop completes the pair.
    for (const char* box : {"OnClickCheck1", "OnClickCheck1", "OnClickCheck2"}) {
        Tap(box);
        Tap("OnClickAgree");
        ASSERT_EQ(Prefs::GetInt("TERMS"), 0);
    }
    Tap("OnClickCheck1");
    Tap("OnClickAgree");
    EXPECT_EQ(Prefs::GetInt("TERMS"), 1);
    EXPECT_EQ(Scene(), "Game_tuto");
    EXPECT_EQ(Missing(), std::vector<std::string>{});
}

TEST_F(StartupTest, AGuestPicksAFreeNameAndIsKnownAtTheNextStart) {
    const TestPlayer other(m_server.Port(), "Bob");
    StartPastTheTerms();
    ChooseGuest(*this);
    WaitFor("PopupNickname");
    Tap("PopupNickname/OnClickOK");
    EXPECT_EQ(Message(), "Please enter a nickname.");
    Tap("PopupMessage/OnClickOK");
    // Bob's name is taken whatever the case of its letters.
    EnterNickname(*this, "bob");
    EXPECT_EQ(Message(), "That nickname is not available. Please choose another.");
    Tap("PopupMessage/OnClickOK");
    // The field still holds the refused "bob", and typing adds to it, which gives "bobby".
    EnterNickname(*this, "by");
    EnterLobby(*this);
    EXPECT_EQ(Account().nNickname, "bobby");
    EXPECT_EQ(Missing(), std::vector<std::string>{});

    // No sign-in is chosen this time: the game must find the guest again from what it has stored.
    RestartGame();
    Load("Intro");
    EnterLobby(*this);
    EXPECT_EQ(Account().nNickname, "bobby");
}

TEST_F(StartupTest, TheGameServicesHaveAnAccountOfTheirOwnBesideTheGuests) {
    SignIn(*this, "Guest");
    // Forgets which sign-in was used, so that the next start asks again; the guest's account
    // itself remains.
    Prefs::SetInt("LOGIN_TYPE", 0);
    Load("Loding");
    WaitFor("OnClickGoogleLogin");
    Tap("OnClickGoogleLogin");
    EnterNickname(*this, "Member");
    EnterLobby(*this);
    EXPECT_EQ(Account().nNickname, "Member");

    // An account that has a name goes from the sign-in page straight to the lobby.
    Prefs::SetInt("LOGIN_TYPE", 0);
    Load("Loding");
    ChooseGuest(*this);
    WaitForScene("Lobby", 1);
    EXPECT_EQ(Account().nNickname, "Guest");
}

TEST_F(StartupTest, ASecondClientSignsInToo) {
    RemotePlayer& bob = AddPlayer();
    SignIn(bob, "Bob");
    EXPECT_EQ(bob.Scene(), "Lobby");
}

TEST_F(StartupTest, MaintenanceSpeaksTheDevicesLanguageAndQuits) {
    // The oldest version allowed lies one above this one, so the document applies to this game. It
    // has no is_maintenance field, and that alone must count as maintenance; the next test sets
    // the field to false and gets the store instead.
    Announce(Version() + 1, R"("message": "점검 중", "message_us": "Back at noon")");
    for (const auto& [language, text, button] : {std::tuple{Language::English, "Back at noon", "Quit"},
                                                 std::tuple{Language::Korean, "점검 중", "종료"}}) {
        RestartGame({.language = language});
        Load("Loding");
        EXPECT_EQ(Message(), text);
        EXPECT_EQ(Text("PopupMessage/btn"), button);
        Tap("PopupMessage/OnClickOK");
        EXPECT_TRUE(Application::IsQuitting());
    }
}

TEST_F(StartupTest, AnOldVersionIsSentToTheStore) {
    Announce(Version() + 1, R"("is_maintenance": false)");
    Load("Loding");
    EXPECT_EQ(Message(), "Client version is different. Would you like to go to the market?");
    Tap("PopupMessage/OnClickOK");
    EXPECT_TRUE(Logged("store.html"));
    // Long enough for the terms to come up, as the other tests allow them 3 seconds: an outdated
    // game must go no further.
    Wait(3);
    EXPECT_FALSE(Sees("PopupTerms"));
}

TEST_F(StartupTest, NeitherMaintenanceForOlderVersionsNorABrokenDocumentStopsTheStart) {
    // The game's own version is still allowed, so the maintenance flag must not concern it.
    Announce(Version(), R"("is_maintenance": true)");
    Load("Loding");
    WaitFor("PopupTerms", 3);

    Announce(Version() + 1, "oops");
    Load("Loding");
    WaitFor("PopupTerms", 3);
    EXPECT_TRUE(TakeError("maintenance document"));
}

TEST_F(StartupTest, AServerThatIsDownCanBeTriedAgainAtTheDownloadAndAtTheSignIn) {
    // The message is awaited while the server is still down, and the server is started before the
    // tap, since the tap sends the failed request again.
    const auto retryOnceItIsBack = [this](const char* button) {
        EXPECT_EQ(Message(), "The server cannot be reached. Please try again in a moment.");
        m_server.Start();
        Tap(button);
    };
    m_server.Stop();
    StartPastTheTerms();
    retryOnceItIsBack("PopupMessage/OnClickOK");
    EXPECT_TRUE(TakeError("Download Error"));

    WaitFor("PageLogin");
    m_server.Stop();
    ChooseGuest(*this);
    // The failed sign-in is still pending behind the message, and closing the message is what
    // repeats it.
    EXPECT_TRUE(NetManager::Instance().IsWaiting);
    retryOnceItIsBack("PopupMessage/Close");
    WaitFor("PopupNickname", 3);
}

TEST_F(StartupTest, RefusedAnswersChangeNothing) {
    StartPastTheTerms();
    WaitFor("PageLogin");
    CResAccountLogin login;
    login.data.result = eResult::Fail;
    // The refused answer carries a session and a name all the same, so that a handler which stored
    // them before looking at the result would be caught below.
    login.data.session = login.data.nickname = "refused";
    CEventManager::Instance().ExcuteEvent(login);
    EXPECT_TRUE(TakeError("ResponseLogin Error Code:Fail"));
    EXPECT_EQ(NetManager::Instance().session, "");
    Tap("PopupMessage/OnClickOK");

    ChooseGuest(*this);
    WaitFor("PopupNickname");
    CResCheckNickname name;
    // The same trick with the nickname: the account must still have none afterwards.
    name.data.result = eResult::Fail;
    name.data.nickname = "refused";
    CEventManager::Instance().ExcuteEvent(name);
    EXPECT_TRUE(TakeError("ResponseNicknameCheck Error Code:Fail"));
    EXPECT_TRUE(Sees("PopupMessage"));
    EXPECT_EQ(Account().nNickname, "");
}

}  // namespace
}  // namespace wl
