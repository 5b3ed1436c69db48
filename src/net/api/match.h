/*
 * Pairs the match requests with their answer events and sets how a failure ends. Finding,
 * creating, beginning and finishing a match use LeaveMatch, so the failure message's button calls
 * AbandonMatch. ReqInGameCancel and the two pushes stay quiet, and ReqCheckMatchFriend keeps the
 * default message.
 */
#pragma once

#include "net/api/request.h"
#include "net/records/match.h"

namespace wl {

// For the LeaveMatch requests, AbandonMatch replaces SignInAgain behind the button even when the
// session has ended, because FailureReport assigns it later.
struct CResInGameFind : CRes<ResInGameFind> {};
struct CResInGameCreate : CRes<ResInGameCreate> {};
struct CResInGameCreateWithFriend : CRes<ResInGameCreateWithFriend> {};
struct CResInGameOtherAccount : CRes<ResInGameOtherAccount> {};
struct CResInGameBegin : CRes<ResInGameBegin> {};
struct CResCreateBot : CRes<ResCreateBot> {};
struct CResInGameFinish : CRes<ResInGameFinish> {};
struct CResInGameCancel : CRes<ResInGameCancel> {};
// The failure message of this request has no action behind its button unless the session has ended
// or a listener sets onOk.
struct CResCheckMatchFriend : CRes<ResCheckMatchFriend> {};
struct CResPushRoom : CRes<ResPushRoom> {};
struct CResPushMessage : CRes<ResPushMessage> {};

using ReqInGameFind = Request<api::InGameFind, CResInGameFind, IfFailed::LeaveMatch>;
using ReqInGameCreate = Request<api::InGameCreate, CResInGameCreate, IfFailed::LeaveMatch>;
using ReqInGameCreateWithFriend =
    Request<api::InGameCreateWithFriend, CResInGameCreateWithFriend, IfFailed::LeaveMatch>;
using ReqInGameOtherAccount = Request<api::InGameOtherAccount, CResInGameOtherAccount, IfFailed::LeaveMatch>;
using ReqInGameBegin = Request<api::InGameBegin, CResInGameBegin, IfFailed::LeaveMatch>;
using ReqCreateBot = Request<api::CreateBot, CResCreateBot, IfFailed::LeaveMatch>;
using ReqInGameFinish = Request<api::InGameFinish, CResInGameFinish, IfFailed::LeaveMatch>;
using ReqInGameCancel = Request<api::InGameCancel, CResInGameCancel, IfFailed::KeepQuiet>;
using ReqCheckMatchFriend = Request<api::CheckMatchFriend, CResCheckMatchFriend>;
using ReqPushRoom = Request<api::PushRoom, CResPushRoom, IfFailed::KeepQuiet>;
using ReqPushMessage = Request<api::PushMessage, CResPushMessage, IfFailed::KeepQuiet>;

}  // namespace wl
