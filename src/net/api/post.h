/*
 * Pairs the post requests with their answer events, under the default failure message;
 * ReqPostGetList is answered by CResPostList.
 */
#pragma once

#include "net/api/request.h"
#include "net/records/post.h"

namespace wl {

struct CResPostList : CRes<ResPostList> {};
struct CResPostReceive : CRes<ResPostReceive> {};
struct CResPostReceiveAll : CRes<ResPostReceiveAll> {};

using ReqPostGetList = Request<api::PostGetList, CResPostList>;
using ReqPostReceive = Request<api::PostReceive, CResPostReceive>;
using ReqPostReceiveAll = Request<api::PostReceiveAll, CResPostReceiveAll>;

}  // namespace wl
