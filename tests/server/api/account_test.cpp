/*
 * Tests accounts through the server's own endpoints: sign-in and sessions, refused requests,
 * nicknames, settings across a restart, and mail. `Account()` is what the player last signed in
 * with, so it serves as the state before a request, and `SignInAgain()` is called where the
 * present state is wanted. Refusals come in two layers, `error` in the envelope and `result` in
 * the data, and the tests keep them apart.
 */
#include "net/records/inventory.h"
#include "net/records/post.h"
#include "net/records/shop.h"
#include "server/api/api_test.h"

namespace wl::server {
namespace {

using AccountApi = ApiTest;

// Reads any answer as the plain base record, since only the envelope matters here. Text that is no
// envelope makes `value()` throw, which fails the test.
int ErrorOf(const std::string& envelope) { return FromJson<ResData<ResBase>>(envelope).value().error; }

TEST_F(AccountApi, TheFirstSignInCreatesAPlayableAccountAndTheNextFindsIt) {
    TestPlayer player(m_server.Port());
    const ResAccountLogin first = player.SignIn("a device/with?odd é+chars");
    EXPECT_EQ(first.result, eResult::Success);
    EXPECT_EQ(first.nickname, "");
    EXPECT_EQ(first.master_level, 1);
    EXPECT_EQ(first.league_key, 101);
    EXPECT_EQ(first.country, "WA");
    EXPECT_EQ(first.refresh_date, "2030-06-10 12:00:00");
    EXPECT_EQ(first.post_count, 4);
    EXPECT_EQ(first.ready_decks.size(), 6u);
    EXPECT_EQ(first.ready_emoticons.size(), 6u);
    ASSERT_FALSE(first.random_decks.empty());
    for (const auto& card : first.ready_decks)
        EXPECT_TRUE(card.owner && m_rules.cards.GetItem(card.deck_key));
    for (const auto& card : first.random_decks) EXPECT_TRUE(!card.owner && card.deck_key < 5000);
    for (const auto& emoticon : first.ready_emoticons)
        EXPECT_TRUE(m_rules.emoticons.GetItem(emoticon.emoticon_key));

    ResAccountLogin second = player.SignInAgain();
    EXPECT_NE(second.session, first.session);
    // The session is the one field that must differ. With it made equal, the whole records can be
    // compared as text, so a field added later is covered too.
    second.session = first.session;
    EXPECT_EQ(ToJson(second), ToJson(first));
}

TEST_F(AccountApi, OnlyTheLatestSessionIsValid) {
    // A copy, which keeps the old session when `m_ann` signs in again.
    const TestPlayer earlier = m_ann;
    m_ann.SignInAgain();
    for (const TestPlayer& stranger : {earlier, TestPlayer(m_server.Port())}) {
        EXPECT_EQ(ErrorOf(stranger.Post(api::AdsShow::kPath, "{}")), 9999);
        // An unknown path gets the same 9999 as a known one, so the session is judged before the
        // path.
        EXPECT_EQ(ErrorOf(stranger.Post("no/such.do", "{}")), 9999);
    }
    EXPECT_EQ(Stored(m_ann).gold, m_ann.Account().gold);
    EXPECT_EQ(ErrorOf(m_ann.Post(api::AdsShow::kPath, "{}")), 0);
}

TEST_F(AccountApi, ABadRequestIsRefusedWithAWholeRecordAndTrueBalances) {
    // All of these are valid JSON but no valid purchase. 4294967398 is 2^32 + 102, which would
    // turn into the real key 102 if it were cut to 32 bits.
    for (const char* body : {"{}", "[]", R"({"shop_key":"102","type":1})", R"({"shop_key":102})",
                             R"({"shop_key":4294967398,"type":1})", R"({"shop_key":7,"type":1})"}) {
        ResData<ResShopBuy> envelope;
        // `Complete` demands that even a refusal carries every field, and the gold must be the
        // true balance, not a default 0.
        EXPECT_EQ(DecodeJson(m_ann.Post(api::ShopBuy::kPath, body), envelope), Decoded::Complete) << body;
        EXPECT_EQ(envelope.error, 0) << body;
        EXPECT_EQ(envelope.data.result, eResult::Fail) << body;
        EXPECT_EQ(envelope.data.gold, m_ann.Account().gold) << body;
    }
    // Text that cannot be parsed is an envelope error instead. The 60000 open brackets check that
    // deep nesting ends in that error and not in an exhausted stack.
    for (const std::string& body : {std::string(), std::string("{"), std::string(60000, '[')}) {
        EXPECT_EQ(ErrorOf(m_ann.Post(api::ShopBuy::kPath, body)), 1);
    }
    EXPECT_EQ(m_ann.Send(api::RandomUpdateOrb{}).result, eResult::Fail);
    EXPECT_EQ(m_ann.Send(api::AccountLogin{""}).result, eResult::Fail);
    // The path names one identity and the body another, and such a sign-in gets no session.
    EXPECT_THAT(m_ann.Post(api::LoginPath("one"), R"({"account_id":"id-Bob"})"),
                testing::HasSubstr(R"("session":"")"));
}

TEST_F(AccountApi, TheNicknameCheckClaimsOnlyAFreeAndAcceptableFirstName) {
    const TestPlayer accented(m_server.Port(), "Éva");
    TestPlayer player(m_server.Port());
    player.SignIn("new");
    // Taken names are matched without regard to case, also beyond ASCII, and to whether an accent
    // is a separate character. The rest are empty, one over the twelve characters allowed, or hold
    // a character that cannot be seen. Each is reported as a duplicate while `result` stays
    // `Success`.
    for (const char* name :
         {"", "aNN", "éVA", "E\u0301va", "thirteenchars", "tab\there", "zero\u200bwidth"}) {
        const ResCheckNickname answer = player.Send(api::CheckNickname{name});
        EXPECT_EQ(answer.result, eResult::Success);
        EXPECT_TRUE(answer.duplication) << name;
    }
    EXPECT_EQ(player.SignInAgain().nickname, "");

    // The same twelve syllables, each sent as its two letters, are still twelve characters.
    const std::string twelve = "가나다라마바사아자차카'";
    // Eleven pairs of letters and an apostrophe are 23 code points, which would be refused if they
    // were counted before being composed.
    const std::string inPieces =
        "\u1100\u1161\u1102\u1161\u1103\u1161\u1105\u1161\u1106\u1161\u1107\u1161"
        "\u1109\u1161\u110b\u1161\u110c\u1161\u110e\u1161\u110f\u1161'";
    // Kim has a name already, so his check claims nothing and leaves this one free for the player
    // below.
    EXPECT_FALSE(TestPlayer(m_server.Port(), "Kim").Send(api::CheckNickname{inPieces}).duplication);
    // The first check claims the name, the second finds it to be the player's own, and the third
    // finds a free name but claims nothing, because a first name is already set.
    for (const std::string& name : {twelve, twelve, std::string("Other")}) {
        EXPECT_FALSE(player.Send(api::CheckNickname{name}).duplication);
    }
    EXPECT_EQ(player.SignInAgain().nickname, twelve);

    EXPECT_EQ(player.Send(api::SetNickname{"BOB"}).result, eResult::NicknameDuplication);
    // The name is free, as the next line shows, so this refusal is about the 99.
    EXPECT_EQ(player.Send(api::SetNickname{"Other", 99}).result, eResult::Fail);
    EXPECT_EQ(player.Send(api::SetNickname{"Other", 2}).nickname, "Other");
}

TEST_F(AccountApi, SettingsOutliveTheServerAndSecretsAreNotOnItsDisk) {
    m_ann.Send(api::Tutorial{});
    m_ann.Send(api::PushAgree{false});
    m_ann.Send(api::SetPush{"ann's push token"});
    // Stopped first, so that the files are not read while the server writes them.
    m_server.Stop();
    std::string disk;
    for (const auto& file : std::filesystem::directory_iterator(m_server.DataFolder()))
        disk += *ReadFile(file);
    // Proves that stored text can be found in these bytes at all. Without it the searches below
    // could succeed for the wrong reason.
    EXPECT_NE(disk.find("Ann"), std::string::npos);
    for (const std::string& secret : {m_ann.Account().session, m_ann.Account().account_id, {"push token"}}) {
        EXPECT_EQ(disk.find(secret), std::string::npos) << secret;
    }

    m_server.Start();
    // Still sent with the session from before the stop, so sessions must outlast a restart
    // although their text is not on the disk.
    EXPECT_EQ(m_ann.Send(api::Connect{}).result, eResult::Success);
    EXPECT_TRUE(m_ann.SignInAgain().tutorial);
    EXPECT_FALSE(m_ann.Account().push_agree);
}

TEST_F(AccountApi, MailIsCollectedByItsOwnerOnly) {
    const std::vector<PostVo> posts = m_ann.Send(api::PostGetList{}).posts;
    ASSERT_EQ(posts.size(), 4u);
    // The checks below go by position: gold, gems, a card key and an emoticon key, in this order.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(posts[i].post_type, i + 1);
    const ResAccountLogin before = m_ann.Account();

    // Bob tries while the mail is still uncollected, so that only its owner can be the reason for
    // the refusal.
    EXPECT_EQ(m_bob.Send(api::PostReceive{posts[0].post_sid}).result, eResult::Fail);
    const ResPostReceive one = m_ann.Send(api::PostReceive{posts[0].post_sid});
    EXPECT_EQ(one.post.post_sid, posts[0].post_sid);
    EXPECT_EQ(one.gold, before.gold + posts[0].post_value);
    EXPECT_EQ(one.post_count, 3);

    const ResPostReceiveAll rest = m_ann.Send(api::PostReceiveAll{});
    EXPECT_EQ(rest.posts.size(), 3u);
    EXPECT_EQ(rest.gem, before.gem + posts[1].post_value);
    // Signing in again also refreshes `Account()`, on which the next two checks rely.
    EXPECT_EQ(m_ann.SignInAgain().my_decks.back().deck_key, posts[2].post_value);
    EXPECT_EQ(m_ann.Account().my_emoticons.back().emoticon_key, posts[3].post_value);
    EXPECT_EQ(m_ann.Account().post_count, 0);
    EXPECT_EQ(m_bob.SignInAgain().post_count, 4);
}

}  // namespace
}  // namespace wl::server
