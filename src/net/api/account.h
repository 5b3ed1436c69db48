/*
 * Ties the account endpoints to the events that bring their answers: SendRequest on a Req type
 * posts its fields, and OnSuccess raises the paired CRes event with the answer in data.
 */
#pragma once

#include "net/api/request.h"
#include "net/records/account.h"

namespace wl {

// Raised for both ReqAccountLogin and ReqUpdateAccount, so a listener hears either answer; their
// failures stay apart, as CFailed takes the request type.
struct CResAccountLogin : CRes<ResAccountLogin> {};
struct CResCheckNickname : CRes<ResCheckNickname> {};
struct CResSetNickname : CRes<ResSetNickname> {};
struct CResSetMasterCharacter : CRes<ResSetMasterCharacter> {};
struct CResTutorial : CRes<ResTutorial> {};
struct CResPushAgree : CRes<ResPushAgree> {};
struct CResSetPush : CRes<ResSetPush> {};

using ReqAccountLogin = Request<api::AccountLogin, CResAccountLogin>;
using ReqUpdateAccount = Request<api::UpdateAccount, CResAccountLogin>;
using ReqCheckNickname = Request<api::CheckNickname, CResCheckNickname>;
using ReqSetNickname = Request<api::SetNickname, CResSetNickname>;
using ReqSetMasterCharacter = Request<api::SetMasterCharacter, CResSetMasterCharacter>;
using ReqTutorial = Request<api::Tutorial, CResTutorial, IfFailed::KeepQuiet>;
using ReqPushAgree = Request<api::PushAgree, CResPushAgree, IfFailed::KeepQuiet>;
using ReqSetPush = Request<api::SetPush, CResSetPush, IfFailed::KeepQuiet>;

}  // namespace wl
