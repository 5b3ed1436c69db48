/*
 * Pairs the season, match log and rank requests with one event type each, so a listener picks its
 * answer by parameter type; all five keep the default failure message.
 */
#pragma once

#include "net/api/request.h"
#include "net/records/rank.h"

namespace wl {

struct CResSeasonTop : CRes<ResSeasonTop> {};
struct CResPreSeason : CRes<ResPreSeason> {};
struct CResMatchLog : CRes<ResMatchLog> {};
struct CResRankTop : CRes<ResRankTop> {};
struct CResRankMine : CRes<ResRankMine> {};

using ReqSeasonTop = Request<api::SeasonTop, CResSeasonTop>;
using ReqPreSeason = Request<api::PreSeason, CResPreSeason>;
using ReqMatchLog = Request<api::MatchLog, CResMatchLog>;
using ReqRankTop = Request<api::RankTop, CResRankTop>;
using ReqRankMine = Request<api::RankMine, CResRankMine>;

}  // namespace wl
