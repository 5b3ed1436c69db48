/*
 * Pins down how the records are turned into JSON and back: the order of the fields, the range of
 * the numbers, and what is left of a record when its text is wrong. The same codec carries the
 * client's requests and the server's answers, so a change here changes both ends.
 */
#include <gtest/gtest.h>

#include "net/records/account.h"
#include "net/records/json.h"
#include "net/records/match.h"
#include "net/records/post.h"
#include "net/records/request.h"

namespace wl {
namespace {

TEST(Records, AreWrittenInDeclarationOrderWithTheBaseFirst) {
    ResData<ResPostList> envelope;
    envelope.data.posts.push_back({.post_sid = 1LL << 40, .write_date = "a\"b"});
    EXPECT_EQ(ToJson(envelope),
              R"({"error":0,"sc":false,"sc_message_code":"","app_version":0,"data":{"result":-1,)"
              R"("post_count":0,"friend_request_count":0,"posts":[{"post_sid":1099511627776,)"
              R"("post_type":0,"post_value":0,"write_date":"a\"b","string_key":0}]}})");
    EXPECT_EQ(ToJson(api::Tutorial{}), "{}");
    EXPECT_EQ(ToJson(api::InGameFind{}), R"({"cleanRoom":false,"deck_key":[],"room_name":""})");
}

TEST(Records, SurviveARoundTrip) {
    ResInGameFinish sent;
    sent.result = eResult::NoRoom;
    sent.blue_id = "숲지기";
    sent.levelup_reward_decks = {1001, 101};
    sent.win_team = ETeam::Neutral;
    sent.finish_sid = -(1LL << 50);
    ResInGameFinish received;
    EXPECT_EQ(DecodeJson(ToJson(sent), received), Decoded::Complete);
    EXPECT_EQ(ToJson(received), ToJson(sent));
    EXPECT_EQ(EnumName(received.result), "NoRoom");
}

TEST(Records, AFieldThatDoesNotFitKeepsItsValueAndTheRestIsRead) {
    // The first two values are one step outside a 32-bit int. The others are too large, not whole,
    // or of another type, and none may be bent into a number.
    for (const std::string value : {"2147483648", "-2147483649", "18446744073709551615", "1.5", "1e30",
                                    "\"1\"", "null", "true", "[1]"}) {
        // Starts from 7 rather than the default, so that a field which was reset is told from one
        // that was left alone.
        api::ChangeReadyDeck request{.ready_deck = 7};
        EXPECT_EQ(DecodeJson(R"({"ready_deck":)" + value + R"(,"change_deck":2})", request),
                  Decoded::Incomplete);
        EXPECT_EQ(request.ready_deck, 7) << value;
        EXPECT_EQ(request.change_deck, 2) << value;
    }
    // A bad field inside nested data still yields a record, whose `result` keeps its default. Text
    // without an object at the top yields none.
    EXPECT_EQ(FromJson<ResData<ResPostList>>(R"({"data":{"posts":3}})")->data.result, eResult::Null);
    for (const char* text : {"", "{", "[]", "null"}) EXPECT_FALSE(FromJson<ResBase>(text)) << text;
}

TEST(Records, TheSignInIdentityIsOneSegmentOfItsPath) {
    // An unescaped slash would split the identity into two segments. Escaping goes by UTF-8 byte,
    // so `é` becomes `%C3%A9`.
    EXPECT_EQ(api::PathOf(api::AccountLogin{"a-Z_0.~/? é"}), "account/login/a-Z_0.~%2F%3F%20%C3%A9.do");
}

}  // namespace
}  // namespace wl
