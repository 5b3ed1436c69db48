/*
 * Lets pages send the mission requests and hear each answer as an event of its own; a failure gets
 * the default reaction, a message while the sending scene is still current.
 */
#pragma once

#include "net/api/request.h"
#include "net/records/mission.h"

namespace wl {

struct CResMissionCompleteList : CRes<ResMissionCompleteList> {};
struct CResSetMissionComplete : CRes<ResSetMissionComplete> {};
struct CResMissionComplete : CRes<ResMissionComplete> {};

using ReqMissionCompleteList = Request<api::MissionCompleteList, CResMissionCompleteList>;
using ReqSetMissionComplete = Request<api::SetMissionComplete, CResSetMissionComplete>;
using ReqMissionComplete = Request<api::MissionComplete, CResMissionComplete>;

}  // namespace wl
