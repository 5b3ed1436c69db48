/*
 * Describes the friend calls as pairs: a record in `api` holds the path and the fields to send,
 * and its `Answer` names the record that the reply is decoded into. Member names double as JSON
 * keys, so renaming one changes what is sent or read.
 */
#pragma once

#include "net/records/res_base.h"

// clang-format off
namespace wl {

/// A friend, a friend request or a search hit.
struct FriendVo {
    // `sid` and `friend_account_sid` are separate ids; `NetManager` fills in the second when it
    // acts on a friend.
    WL_FIELDS(
        (int64_t, sid),
        (int64_t, friend_account_sid),
        (std::string, country),
        (int32_t, master_level),
        (std::string, nickname),
        (int32_t, grade_key),
        (int32_t, league_point),
        (bool, online),
        (bool, push_agree))
};

// The three list answers have the same field but stay separate types, so that each can be told
// apart by its type.
struct ResGetFriendList : ResBase {
    WL_FIELDS_AFTER(ResBase, (std::vector<FriendVo>, friends))
};

struct ResGetFriendRequestList : ResBase {
    WL_FIELDS_AFTER(ResBase, (std::vector<FriendVo>, friends))
};

struct ResGetSearchFriend : ResBase {
    WL_FIELDS_AFTER(ResBase, (std::vector<FriendVo>, friends))
};

struct ResFriendRequest : ResBase {
    WL_FIELDS_AFTER(ResBase, (int64_t, sid))
};

struct ResFriendAgree : ResBase {
    WL_FIELDS_AFTER(ResBase, (int64_t, sid))
};

struct ResFriendCancel : ResBase {
    WL_FIELDS_AFTER(ResBase, (int64_t, sid))
};

struct ResFriendRemove : ResBase {
    WL_FIELDS_AFTER(ResBase, (int64_t, sid))
};

struct ResFriendInfo : ResBase {
    // `ready_decks` holds bare numbers here, while the field of that name in `ResAccountLogin`
    // holds whole card records.
    WL_FIELDS_AFTER(ResBase,
        (std::string, country),
        (int32_t, master_level),
        (std::string, nickname),
        (int32_t, league_point),
        (int32_t, league_key),
        (std::vector<int32_t>, ready_decks))
};

// With no fields of its own it inherits `VisitFields` from `ResBase`, so the base's fields are
// still read.
struct ResConnect : ResBase {};

namespace api {

struct GetFriendList {
    static constexpr const char* kPath = "friend/getFriendList.do";
    using Answer = ResGetFriendList;
    // The empty list still defines `VisitFields`, which json.h needs to write the record.
    WL_FIELDS()
};

struct GetFriendRequestList {
    static constexpr const char* kPath = "friend/getFriendRequestList.do";
    using Answer = ResGetFriendRequestList;
    WL_FIELDS()
};

struct GetSearchFriend {
    static constexpr const char* kPath = "friend/searchFriendList.do";
    using Answer = ResGetSearchFriend;
    WL_FIELDS((std::string, nickname))
};

struct FriendRequest {
    static constexpr const char* kPath = "friend/requestFriend.do";
    using Answer = ResFriendRequest;
    // Unnamed fields are zero, so a caller that gives only the account sends a `sid` of 0.
    WL_FIELDS(
        (int64_t, friend_account_sid),
        (int64_t, sid))
};

struct FriendAgree {
    static constexpr const char* kPath = "friend/agreeFriend.do";
    using Answer = ResFriendAgree;
    WL_FIELDS(
        (int64_t, friend_account_sid),
        (int64_t, sid))
};

struct FriendCancel {
    static constexpr const char* kPath = "friend/cancelFriend.do";
    using Answer = ResFriendCancel;
    WL_FIELDS(
        (int64_t, friend_account_sid),
        (int64_t, sid))
};

struct FriendRemove {
    static constexpr const char* kPath = "friend/removeFriend.do";
    using Answer = ResFriendRemove;
    WL_FIELDS(
        (int64_t, friend_account_sid),
        (int64_t, sid))
};

struct FriendInfo {
    static constexpr const char* kPath = "friend/FriendInfo.do";
    using Answer = ResFriendInfo;
    // Unlike the requests that change a friendship, this one has no `sid`.
    WL_FIELDS((int64_t, friend_account_sid))
};

struct Connect {
    static constexpr const char* kPath = "friend/connect.do";
    using Answer = ResConnect;
    WL_FIELDS()
};

}  // namespace api
}  // namespace wl
// clang-format on
