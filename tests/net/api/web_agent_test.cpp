/*
 * Sends web requests to a scripted API and checks what went out, what was logged, which events
 * were heard and what the player saw. A test queues its answers first, then sends the request and
 * runs frames until the outcome arrives. The cases go from a request's form through retries to
 * final failures, where an answer that cannot be used ends as a failure event, a hook call or a
 * message. The session kept in NetManager is shared state that later requests pick up.
 */
#include "core/events/events.h"
#include "engine/services/identity.h"
#include "engine/services/prefs.h"
#include "engine/world/clock.h"
#include "net/api/account.h"
#include "net/api/post.h"
#include "net/api/shop.h"
#include "net/client/net_manager.h"
#include "net/net_test.h"

namespace wl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using WebAgentTest = NetTest;

TEST_F(WebAgentTest, RequestsCarryTheirHeadersAndFieldsInOrder) {
    Succeed();
    ReqAccountLogin({.account_id = "a b/c"}).SendRequest();
    Step();
    // Set between the two requests, so the login goes out without a session header and the
    // purchase with one.
    NetManager::Instance().session = "s1";
    Succeed();
    ReqShopBuy({.shop_key = 101, .type = 2}).SendRequest();
    Step();

    // The id goes into the path escaped, the space as %20 and the slash as %2F, so that it stays
    // one path segment; the JSON body carries it unchanged.
    EXPECT_THAT(Sent(), ElementsAre(R"(account/login/a%20b%2Fc.do {"account_id":"a b/c"})",
                                    R"(shop/buy.do {"shop_key":101,"type":2})"));
    EXPECT_THAT(m_api.Requests()[0].headers, ElementsAre("os: Android", "Content-Type: application/json"));
    EXPECT_THAT(m_api.Requests()[1].headers,
                ElementsAre("os: Android", "session: s1", "Content-Type: application/json"));
}

TEST_F(WebAgentTest, EachAnswerIsAnEventWhateverItsResult) {
    const Heard<CResAdsShow> answers;
    const Heard<CEventUpdateNewInfo> badges;
    Succeed(R"({"result":-6,"gold":7,"post_count":2,"friend_request_count":3})");
    Succeed("{}");
    // Sent twice in one frame, the same record makes two requests and hears two answers.
    ReqAdsShow request;
    request.SendRequest();
    request.SendRequest();
    ASSERT_TRUE(RunUntil([&] { return answers.events.size() == 2; }));

    EXPECT_THAT(Sent(), ElementsAre("ads/show.do {}", "ads/show.do {}"));
    // Both requests are under way together and may be answered in either order, so the refusal is
    // found by its result and not by its position.
    const bool refusalFirst = answers.events[0].data.result == eResult::NotEnoughGold;
    const auto& refusal = answers.events[refusalFirst ? 0 : 1].data;
    EXPECT_EQ(refusal.result, eResult::NotEnoughGold);
    EXPECT_EQ(refusal.gold, 7);
    // The empty object names no result and still arrives as an event, with Null.
    EXPECT_EQ(answers.events[refusalFirst ? 1 : 0].data.result, eResult::Null);

    // The badge counts are announced by ProcessBase, so the test calls it on the refusal itself; a
    // refused request still updates them.
    refusal.ProcessBase();
    EXPECT_EQ(badges.events.at(0).post_count, 2);
    EXPECT_EQ(badges.events.at(0).friend_request_count, 3);
}

TEST_F(WebAgentTest, ThreeAttemptsWaitOneSecondEachAndTwoWhenTheServerIsBusy) {
    const Heard<CFailed<ReqAdsShow>> failures;
    // With game time stopped, the waits can pass only if they run on real time.
    Clock::SetTimeScale(0);
    m_api.Answer("");
    m_api.Answer("later", 429);
    m_api.Answer("broken", 500);
    ReqAdsShow().SendRequest();
    const double start = Clock::RealTime();

    // The empty answer costs 1 s, so the first retry is logged at 1 s; the 429 costs 2 s, so the
    // second comes at 3 s; the 500 costs 1 s more before the failure is told at 4 s.
    ASSERT_TRUE(RunUntil([&] { return Logged("retry 0"); }));
    EXPECT_NEAR(Clock::RealTime() - start, 1, 0.25);
    NetManager::Instance().session = "fresh";
    ASSERT_TRUE(RunUntil([&] { return Logged("retry 1"); }));
    EXPECT_NEAR(Clock::RealTime() - start, 3, 0.25);
    ASSERT_TRUE(RunUntil([&] { return !failures.events.empty(); }));
    EXPECT_NEAR(Clock::RealTime() - start, 4, 0.25);

    // Time enough for a fourth attempt to show itself, if there were one.
    RunFor(3);
    ASSERT_EQ(Sent().size(), 3u);
    // The session was replaced after the request was first sent, so a retry must take its headers
    // afresh.
    EXPECT_THAT(m_api.Requests()[2].headers, testing::Contains("session: fresh"));
}

TEST_F(WebAgentTest, ARetryThatSucceedsIsDelivered) {
    const Heard<CResAdsShow> answers;
    m_api.Answer("", 503);
    Succeed();
    ReqAdsShow().SendRequest();
    RunFor(5);
    EXPECT_EQ(answers.events.size(), 1u);
    EXPECT_EQ(Message(), "");
}

TEST_F(WebAgentTest, AFinalFailureLowersTheBlindAndTellsThePageAndThePlayer) {
    // A body that arrives but is unusable or carries an error fails at once; the empty one is
    // tried three times, which takes about 3 s of the 4 s run below.
    const std::pair<std::string, std::size_t> answersAndAttempts[] = {
        {"<html>", 1}, {R"({"error":9999})", 1}, {R"({"error":1})", 1}, {"", 3}};
    for (const auto& [answer, attempts] : answersAndAttempts) {
        SCOPED_TRACE(answer);
        const Heard<CResPostList> answers;
        const Heard<CFailed<ReqPostGetList>> failures;
        const std::size_t before = Sent().size();
        m_api.Answer(answer);
        NetManager::Instance().RequestMailList();
        EXPECT_TRUE(IsBlind());

        RunFor(4);
        EXPECT_EQ(Sent().size() - before, attempts);
        EXPECT_EQ(answers.events.size(), 0u);
        EXPECT_EQ(failures.events.size(), 1u);
        EXPECT_FALSE(IsBlind());
        ASSERT_THAT(Message(), HasSubstr("cannot be reached"));
        ClickOk();
        Step(2);  // An ended session leads to the loading scene.
    }
}

TEST_F(WebAgentTest, AFailureThatThePlayerIsNotWaitingForShowsNothing) {
    NetManager::Instance().ShowConnectServer();
    ReqTutorial().SendRequest();
    RunFor(4);
    // The blind was raised separately, and the failed background request must leave it up.
    EXPECT_TRUE(IsBlind());
    EXPECT_EQ(Message(), "");

    ReqAdsShow().SendRequest();
    // The scene changes while the request is still under way, so its failure comes when the player
    // is elsewhere.
    Enter("Game_forest");
    RunFor(4);
    EXPECT_EQ(Message(), "");
}

TEST_F(WebAgentTest, TheCallersHooksHearWhichWayItFailed) {
    std::vector<std::string> calls;
    const auto onFail = [&](const WebError& error) {
        calls.push_back(error.RequestID);
        return true;
    };
    const auto onRestart = [&](bool isSessionExpire) {
        calls.emplace_back(isSessionExpire ? "expired" : "offline");
        // True for an expired session ends the matter there; false for a lost connection lets the
        // final failure hook run too.
        return isSessionExpire;
    };
    for (const char* answer : {"[]", R"({"error":9999})", ""}) {
        m_api.Answer(answer);
        WebAgent::SendRequest<ResTutorial>("x.do", api::Tutorial(), {}, onFail, onRestart,
                                           [&](WebFailure) { calls.emplace_back("given up"); });
        RunFor(4);
    }
    // "[]" gives "x.do" and "given up", error 9999 gives "expired" alone, and the empty answer
    // gives "offline" and "given up".
    EXPECT_THAT(calls, ElementsAre("x.do", "given up", "expired", "offline", "given up"));
}

TEST_F(WebAgentTest, AnOldClientIsSentToTheStoreInsteadOfHearingTheAnswer) {
    const Heard<CResPostList> answers;
    Prefs::SetInt("LOGIN_TYPE", 2);
    GameServices::Activate();
    GameServices::SignIn({});
    // The data would decode as a good answer, so the missing event is due to the version alone.
    m_api.Answer(R"({"error":0,"app_version":212,"data":{"result":0}})");
    NetManager::Instance().RequestMailList();
    Step();
    EXPECT_TRUE(answers.events.empty());
    EXPECT_FALSE(IsBlind());
    ASSERT_THAT(Message(), HasSubstr("Client version is different."));

    ClickOk();
    EXPECT_TRUE(Logged("Open link: " + WebAgent::storeUrl()));
    EXPECT_FALSE(GameServices::IsSignedIn());
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(WebAgentTest, NoCredentialReachesTheLog) {
    Succeed(R"({"account_id":"secret-id","nickname":"Ann","session":"secret-session"})");
    ReqAccountLogin({.account_id = "secret-id"}).SendRequest();
    Step();
    // Cut off in mid-string, with an escaped quote inside the value: blanking must work on text
    // that does not decode, and must not stop at that quote.
    m_api.Answer(R"({"data": {"session" : "a\"secret, cut off)");
    ReqSetPush({.push_key = "secret-token"}).SendRequest();
    Step();

    EXPECT_TRUE(Logged(R"(Api(account/login/.do) request = {"account_id":""})"));
    // Ordinary fields stay readable, so the answer was logged and not just dropped.
    EXPECT_TRUE(Logged(R"("nickname":"Ann")"));
    EXPECT_TRUE(Logged("does not decode"));
    EXPECT_FALSE(Logged("secret"));
}

}  // namespace
}  // namespace wl
