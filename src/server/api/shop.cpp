/*
 * Sells the shop's products, renews the pools of cards and emoticons, and rewards adverts, by
 * changing the account that the call carries. A purchase finds its product by key, and the key's
 * block picks the function that sells it. Whatever has a price goes through Pay before anything is
 * granted or renewed, so a refusal costs nothing. Most handlers are registered together with a
 * function that fills in the balances and the other state that the app shows.
 */
#include "server/api/shop.h"

#include <algorithm>

#include "net/records/shop.h"
#include "server/api/collection.h"
#include "server/api/routes.h"

namespace wl::server {
namespace {

using Product = TBL::table_shop_values;

/// The numbers that the buy buttons of a card or an emoticon send.
enum class Currency { Gold = 1, Gem = 2 };

/// The shop's keys come in blocks of this size: items, gold packages, the renewal, passes.
constexpr int kShelfSize = 10000;
// The order is part of the key scheme, because a key divided by kShelfSize is cast to this: 10005
// gives 1, GoldPackages, and 20001 gives 2, Renewal.
enum class Shelf { Items, GoldPackages, Renewal, Passes };
constexpr int kRenewalKey = 20001;

constexpr int32_t kAdvertGold = 50;
constexpr int32_t kAdvertGems = 1;

/// A product without a price in a currency is not sold for it.
eResult Pay(Account& buyer, const Product& product, Currency currency) {
    // Whatever is not Gold is charged as gems, so a currency that came from a request has to be
    // checked before it gets here.
    const bool inGold = currency == Currency::Gold;
    const int price = inGold ? product._price1_value : product._price2_value;
    int32_t& balance = inGold ? buyer.gold : buyer.gem;
    // This also keeps a negative price from adding to the balance.
    if (price <= 0) return eResult::Fail;
    if (balance < price) return inGold ? eResult::NotEnoughGold : eResult::NotEnoughGem;
    balance -= price;
    return eResult::Success;
}

eResult BuyItem(Call& call, const Product& product, Currency currency, ResShopBuy& answer) {
    // The currency is a number cast straight from the request, so it may be outside the enum.
    if (currency != Currency::Gold && currency != Currency::Gem) return eResult::Fail;
    const ItemKind kind = call.rules.emoticons.GetItem(product._key) ? ItemKind::Emoticon : ItemKind::Card;
    Collection items(call, kind);
    // Checked before payment, so asking again for something owned takes nothing from the balance.
    if (items.Owns(product._key)) return eResult::DuplicateRequest;
    if (const eResult paid = Pay(call.me, product, currency); paid != eResult::Success) return paid;

    items.Grant(product._key);
    if (kind == ItemKind::Card) {
        answer.decks = items.Describe<AccountDeckVo>({product._key});
    } else {
        answer.emoticons = items.Describe<AccountEmoticonVo>({product._key});
    }
    return eResult::Success;
}

eResult BuyGold(Call& call, const Product& package) {
    const eResult paid = Pay(call.me, package, Currency::Gem);
    if (paid == eResult::Success) Credit(call.me.gold, package._product_value);
    return paid;
}

/// A pass bought while another runs is added to its end.
eResult BuyPass(Call& call, const Product& pass) {
    const eResult paid = Pay(call.me, pass, Currency::Gem);
    if (paid == eResult::Success) {
        // Days are added to the later of the pass's end and now. With 30 days bought on day 4, a
        // pass that runs to day 10 then ends on day 40, and one that lapsed on day 2 ends on day
        // 34.
        call.me.ads_free_until = std::max(call.me.ads_free_until, call.now) + pass._duration * kDay;
    }
    return paid;
}

eResult Buy(Call& call, const api::ShopBuy& request, ResShopBuy& answer) {
    answer.shop_key = request.shop_key;
    const auto product = call.rules.shop.GetItem(request.shop_key);
    if (!product) return eResult::Fail;
    switch (static_cast<Shelf>(product->_key / kShelfSize)) {
        case Shelf::Items:
            // Only items read the request's currency; gold packages and passes are charged in gems
            // whatever it says.
            return BuyItem(call, *product, static_cast<Currency>(request.type), answer);
        case Shelf::GoldPackages:
            return BuyGold(call, *product);
        case Shelf::Passes:
            return BuyPass(call, *product);
        // The renewal's key ends up here: it is paid for through Renew and cannot be bought as a
        // product. Keys from 40000 up match no shelf and are refused too.
        default:
            return eResult::Fail;
    }
}

void ReportPurchase(Call& call, ResShopBuy& answer) {
    ReportBalances(call, answer);
    answer.ads_free_date = AdsFreeDate(call.me);
}

// An unpaid renewal is never refused: the one earned by an advert looks just like the one that is due.
template <class Request, ItemKind... Kinds>
eResult Renew(Call& call, const Request& request, typename Request::Answer&) {
    if (request.shop) {
        const auto renewal = call.rules.shop.GetItem(kRenewalKey);
        // Paid once, before any pool is touched, so a request that renews both pools costs the
        // same as one that renews a single pool.
        const eResult paid = renewal ? Pay(call.me, *renewal, Currency::Gold) : eResult::Fail;
        if (paid != eResult::Success) return paid;
    }
    (Collection(call, Kinds).RenewPool(), ...);
    return eResult::Success;
}

void ReportBothPools(Call& call, ResRefreshAll& answer) {
    ReportBalances(call, answer);
    ReportCards(call, answer);
    ReportEmoticons(call, answer);
    answer.refresh_date = FormatLocalTime(call.me.renewed_at);
}

void ReportCardPool(Call& call, ResRefreshDeck& answer) {
    ReportBalances(call, answer);
    ReportCards(call, answer);
    answer.deck_refresh_date = FormatLocalTime(call.me.renewed_at);
}

void ReportEmoticonPool(Call& call, ResRefreshEmoticon& answer) {
    ReportBalances(call, answer);
    ReportEmoticons(call, answer);
    answer.emoticon_refresh_date = FormatLocalTime(call.me.renewed_at);
}

// Gold and gem in this answer are the reward itself, not the balances, and the route has no report
// function that would fill those in.
eResult RewardAdvert(Call& call, const api::AdsShow&, ResAdsShow& answer) {
    answer.gold = kAdvertGold;
    answer.gem = kAdvertGems;
    Credit(call.me.gold, answer.gold);
    Credit(call.me.gem, answer.gem);
    return eResult::Success;
}

}  // namespace

std::string AdsFreeDate(const Account& account) {
    // A pass that has run out still gives its date; only 0 stands for none.
    return account.ads_free_until == 0 ? std::string() : FormatLocalDate(account.ads_free_until);
}

void AddShopRoutes(Routes& routes) {
    routes.Add(Buy, ReportPurchase);
    routes.Add(Renew<api::RefreshAll, ItemKind::Card, ItemKind::Emoticon>, ReportBothPools);
    routes.Add(Renew<api::RefreshDeck, ItemKind::Card>, ReportCardPool);
    routes.Add(Renew<api::RefreshEmoticon, ItemKind::Emoticon>, ReportEmoticonPool);
    routes.Add(RewardAdvert);
}

}  // namespace wl::server
