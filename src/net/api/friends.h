/*
 * Gives the friend endpoints a request type and an answer event apiece. A page sends the Req type
 * and listens for the CRes event, or for CFailed of the request when no answer will come. Apart
 * from ReqConnect, a failure is told to the player if the sending scene is still the current one.
 */
#pragma once

#include "net/api/request.h"
#include "net/records/friends.h"

namespace wl {

struct CResGetFriendList : CRes<ResGetFriendList> {};
struct CResGetFriendRequestList : CRes<ResGetFriendRequestList> {};
struct CResGetSearchFriend : CRes<ResGetSearchFriend> {};
struct CResFriendRequest : CRes<ResFriendRequest> {};
struct CResFriendAgree : CRes<ResFriendAgree> {};
struct CResFriendCancel : CRes<ResFriendCancel> {};
struct CResFriendRemove : CRes<ResFriendRemove> {};
struct CResFriendInfo : CRes<ResFriendInfo> {};
// Belongs to the quiet request here: its failure event still goes out, but with bShowMessage
// false.
struct CResConnect : CRes<ResConnect> {};

using ReqGetFriendList = Request<api::GetFriendList, CResGetFriendList>;
using ReqGetFriendRequestList = Request<api::GetFriendRequestList, CResGetFriendRequestList>;
using ReqGetSearchFriend = Request<api::GetSearchFriend, CResGetSearchFriend>;
using ReqFriendRequest = Request<api::FriendRequest, CResFriendRequest>;
using ReqFriendAgree = Request<api::FriendAgree, CResFriendAgree>;
using ReqFriendCancel = Request<api::FriendCancel, CResFriendCancel>;
using ReqFriendRemove = Request<api::FriendRemove, CResFriendRemove>;
using ReqFriendInfo = Request<api::FriendInfo, CResFriendInfo>;
using ReqConnect = Request<api::Connect, CResConnect, IfFailed::KeepQuiet>;

}  // namespace wl
