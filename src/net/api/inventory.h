/*
 * Pairs the inventory requests with the events that carry their answers. The two ChangeReady
 * requests fail quietly and leave the blind as it is, whereas the others take it down and show a
 * message, provided the scene that sent them is still current.
 */
#pragma once

#include "net/api/request.h"
#include "net/records/inventory.h"

namespace wl {

// A listener to CFailed of this request can still set bShowMessage and bring up the message, since
// FailureReport reads the flag again after raising the event.
struct CResChangeReadyDeck : CRes<ResChangeReadyDeck> {};
struct CResChangeReadyEmoticon : CRes<ResChangeReadyEmoticon> {};
struct CResGetEmoticon : CRes<ResGetEmoticon> {};
struct CResGetEmoticonList : CRes<ResGetEmoticonList> {};
struct CResJoinSlotUnit : CRes<ResJoinSlotUnit> {};
struct CResRemoveSlotUnit : CRes<ResRemoveSlotUnit> {};
struct CResJoinSlotSkill : CRes<ResJoinSlotSkill> {};
struct CResRemoveSlotSkill : CRes<ResRemoveSlotSkill> {};
// Answers ReqRandomUpdateOrb with a ResRandomUpdateOrb in data; listeners must take this exact
// type.
struct CResRandomUpdateOrbl : CRes<ResRandomUpdateOrb> {};

using ReqChangeReadyDeck = Request<api::ChangeReadyDeck, CResChangeReadyDeck, IfFailed::KeepQuiet>;
using ReqChangeReadyEmoticon =
    Request<api::ChangeReadyEmoticon, CResChangeReadyEmoticon, IfFailed::KeepQuiet>;
using ReqGetEmoticon = Request<api::GetEmoticon, CResGetEmoticon>;
using ReqGetEmoticonList = Request<api::GetEmoticonList, CResGetEmoticonList>;
using ReqJoinSlotUnit = Request<api::JoinSlotUnit, CResJoinSlotUnit>;
using ReqRemoveSlotUnit = Request<api::RemoveSlotUnit, CResRemoveSlotUnit>;
using ReqJoinSlotSkill = Request<api::JoinSlotSkill, CResJoinSlotSkill>;
using ReqRemoveSlotSkill = Request<api::RemoveSlotSkill, CResRemoveSlotSkill>;
using ReqRandomUpdateOrb = Request<api::RandomUpdateOrb, CResRandomUpdateOrbl>;

}  // namespace wl
