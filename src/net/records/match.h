#pragma once

#include "base/team.h"
#include "net/records/res_base.h"

// clang-format off
namespace wl {

struct MatchRoomVo {
    WL_FIELDS(
        (int32_t, status),
        (std::string, start_date),
        (std::string, room_made_date),
        (std::string, room_name),
        (int32_t, account_sid),
        (int32_t, user_type),
        (std::string, join_date),
        (std::string, nickname),
        (int32_t, master_level))
};

// The answers that seat the caller in a room carry the deck that he is seated with, which the other side
// holds him to: it can differ from the ready deck that he asked with, if that was out of date.

struct ResInGameFind : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (std::string, room_name),
        (std::vector<int32_t>, deck_key))
};

struct ResInGameCreate : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (std::string, room_name),
        (std::vector<int32_t>, deck_key))
};

struct ResInGameCreateWithFriend : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (std::string, room_name),
        (std::vector<int32_t>, deck_key),
        (std::string, friend_nickname))  // also when he cannot be invited now
};

struct ResInGameOtherAccount : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (int32_t, account_sid),
        (std::string, nickname),
        (int32_t, master_level),
        (std::vector<int32_t>, decks),
        (int32_t, league_point),
        (std::string, country))
};

struct ResInGameBegin : ResBase {};

struct ResCreateBot : ResBase {};

/// What both sides gained, and this player's totals. Those leave out the level-up reward, which the lobby
/// adds when it shows it.
struct ResInGameFinish : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (int32_t, blue_exp),
        (int32_t, blue_gold),
        (std::string, blue_id),
        (int32_t, blue_level),
        (std::string, blue_country),
        (int32_t, blue_league_point),
        (int32_t, red_exp),
        (int32_t, red_gold),
        (std::string, red_id),
        (int32_t, red_level),
        (std::string, red_country),
        (int32_t, red_league_point),
        (int32_t, total_league_point),
        (int32_t, total_exp),
        (int32_t, total_gold),
        (int32_t, total_gem),
        (int32_t, master_level),
        (int32_t, league_key),
        (bool, master_level_up),
        (int32_t, levelup_reward_gold),
        (int32_t, levelup_reward_gem),
        (std::vector<int32_t>, levelup_reward_decks),
        (ETeam, win_team),
        (ETeam, base_occu),
        (ETeam, top_tower),
        (ETeam, bot_tower),
        (int64_t, finish_sid))
};

struct ResInGameCancel : ResBase {};

struct ResCheckMatchFriend : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (int64_t, friend_account_sid),
        (std::string, friend_nickname))
};

struct ResPushRoom : ResBase {};

struct ResPushMessage : ResBase {};

namespace api {

struct InGameFind {
    static constexpr const char* kPath = "ingame/find.do";
    using Answer = ResInGameFind;
    WL_FIELDS(
        (bool, cleanRoom),  // joining the room named last has failed
        (std::vector<int32_t>, deck_key),
        (std::string, room_name))  // empty for a league match
};

struct InGameCreate {
    static constexpr const char* kPath = "ingame/create.do";
    using Answer = ResInGameCreate;
    WL_FIELDS(
        (std::string, room_name),
        (std::vector<int32_t>, deck_key))
};

struct InGameCreateWithFriend {
    static constexpr const char* kPath = "ingame/createWithFriend.do";
    using Answer = ResInGameCreateWithFriend;
    WL_FIELDS(
        (std::string, room_name),
        (std::vector<int32_t>, deck_key),
        (int64_t, friend_account_sid))
};

struct InGameOtherAccount {
    static constexpr const char* kPath = "ingame/getMatchOtherAccount.do";
    using Answer = ResInGameOtherAccount;
    WL_FIELDS((std::string, room_name))
};

struct InGameBegin {
    static constexpr const char* kPath = "ingame/begin.do";
    using Answer = ResInGameBegin;
    WL_FIELDS(
        (std::string, room_name),
        (bool, bot))
};

struct CreateBot {
    static constexpr const char* kPath = "ingame/createBot.do";
    using Answer = ResCreateBot;
    WL_FIELDS((std::string, room_name))
};

/// The "match account" is the opponent; the teams are `ETeam` numbers.
struct InGameFinish {
    static constexpr const char* kPath = "ingame/finish.do";
    using Answer = ResInGameFinish;
    WL_FIELDS(
        (std::string, room_name),
        (int32_t, match_account_sid),
        (int32_t, win_team),
        (int32_t, occupation),
        (int32_t, top_tower),
        (int32_t, bottom_tower),
        (int32_t, match_account_team))
};

struct InGameCancel {
    static constexpr const char* kPath = "ingame/cancelRoom.do";
    using Answer = ResInGameCancel;
    WL_FIELDS((std::string, room_name))
};

struct CheckMatchFriend {
    static constexpr const char* kPath = "ingame/checkMatchFriend.do";
    using Answer = ResCheckMatchFriend;
    WL_FIELDS((int64_t, friend_account_sid))
};

struct PushRoom {
    static constexpr const char* kPath = "push/pushRoom.do";
    using Answer = ResPushRoom;
    WL_FIELDS(
        (std::string, room_name),
        (int64_t, friend_account_sid),
        (std::string, nickname))
};

struct PushMessage {
    static constexpr const char* kPath = "push/pushMessage.do";
    using Answer = ResPushMessage;
    WL_FIELDS(
        (std::string, message),
        (int64_t, account_sid))
};

}  // namespace api
}  // namespace wl
// clang-format on
