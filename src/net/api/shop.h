/*
 * Pairs the shop, refresh and ads requests with their answer events. None names a reaction, so
 * each falls to TellPlayer; a page that blocks a button while it waits must release it on CFailed
 * as well as on the answer.
 */
#pragma once

#include "net/api/request.h"
#include "net/records/shop.h"

namespace wl {

struct CResShopBuy : CRes<ResShopBuy> {};
struct CResRefreshAll : CRes<ResRefreshAll> {};
struct CResRefreshDeck : CRes<ResRefreshDeck> {};
struct CResRefreshEmoticon : CRes<ResRefreshEmoticon> {};
struct CResAdsShow : CRes<ResAdsShow> {};
struct CResAdsMatchReceive : CRes<ResAdsMatchReceive> {};

using ReqShopBuy = Request<api::ShopBuy, CResShopBuy>;
using ReqRefreshAll = Request<api::RefreshAll, CResRefreshAll>;
using ReqRefreshDeck = Request<api::RefreshDeck, CResRefreshDeck>;
using ReqRefreshEmoticon = Request<api::RefreshEmoticon, CResRefreshEmoticon>;
using ReqAdsShow = Request<api::AdsShow, CResAdsShow>;
using ReqAdsMatchReceive = Request<api::AdsMatchReceive, CResAdsMatchReceive>;

}  // namespace wl
