/*
 * Carries purchases, renewals of the deck and emoticon pools, and advert rewards. `gold` and `gem`
 * change meaning between the answers: after a purchase they are balances to store, after an advert
 * they are amounts gained. Check the comment on the answer before applying them.
 */
#pragma once

#include "net/records/inventory.h"

// clang-format off
namespace wl {

/// The new balances and what was granted.
struct ResShopBuy : ResBase {
    // An empty `decks` or `emoticons` array decodes as complete, but leaving the member out makes
    // the answer `Incomplete`.
    WL_FIELDS_AFTER(ResBase,
        (int32_t, shop_key),
        (int32_t, gold),
        (int32_t, gem),
        (std::string, ads_free_date),
        (std::vector<AccountDeckVo>, decks),
        (std::vector<AccountEmoticonVo>, emoticons))
};

struct ResRefreshAll : ResBase {
    // Covers both halves at once: the player's own, the random and the ready entries, for decks
    // and for emoticons, under one `refresh_date`.
    WL_FIELDS_AFTER(ResBase,
        (int32_t, gold),
        (int32_t, gem),
        (std::string, refresh_date),
        (std::vector<AccountDeckVo>, my_decks),
        (std::vector<AccountDeckVo>, random_decks),
        (std::vector<AccountDeckVo>, ready_decks),
        (std::vector<AccountEmoticonVo>, my_emoticons),
        (std::vector<AccountEmoticonVo>, ready_emoticons),
        (std::vector<AccountEmoticonVo>, random_emoticons))
};

struct ResRefreshDeck : ResBase {
    // Only the deck half of `ResRefreshAll`, with its date under a name of its own. Nothing here
    // tells about emoticons, so keep those as they are.
    WL_FIELDS_AFTER(ResBase,
        (int32_t, gold),
        (int32_t, gem),
        (std::string, deck_refresh_date),
        (std::vector<AccountDeckVo>, my_decks),
        (std::vector<AccountDeckVo>, random_decks),
        (std::vector<AccountDeckVo>, ready_decks))
};

struct ResRefreshEmoticon : ResBase {
    // The emoticon counterpart of `ResRefreshDeck`; the decks are not mentioned and stay as they
    // were.
    WL_FIELDS_AFTER(ResBase,
        (int32_t, gold),
        (int32_t, gem),
        (std::string, emoticon_refresh_date),
        (std::vector<AccountEmoticonVo>, my_emoticons),
        (std::vector<AccountEmoticonVo>, ready_emoticons),
        (std::vector<AccountEmoticonVo>, random_emoticons))
};

/// The reward, not the balances.
struct ResAdsShow : ResBase {
    // A reward of 50 on a balance of 200 makes 250; storing the 50 as the balance would lose the
    // rest.
    WL_FIELDS_AFTER(ResBase,
        (int32_t, gold),
        (int32_t, gem))
};

/// `gold` is the bonus, not the balance.
struct ResAdsMatchReceive : ResBase {
    WL_FIELDS_AFTER(ResBase, (int32_t, gold))
};

namespace api {

struct ShopBuy {
    static constexpr const char* kPath = "shop/buy.do";
    using Answer = ResShopBuy;
    WL_FIELDS(
        (int32_t, shop_key),
        (int32_t, type))
};

/// Renews the lent pool; `shop` is set when the renewal is paid for with gold.
struct RefreshAll {
    static constexpr const char* kPath = "shop/refreshAll.do";
    using Answer = ResRefreshAll;
    // `ToJson` writes the flag either way, as `{"shop":true}` or `{"shop":false}`.
    WL_FIELDS((bool, shop))
};

struct RefreshDeck {
    static constexpr const char* kPath = "shop/refreshDeck.do";
    using Answer = ResRefreshDeck;
    WL_FIELDS((bool, shop))
};

struct RefreshEmoticon {
    static constexpr const char* kPath = "shop/refreshEmoticon.do";
    using Answer = ResRefreshEmoticon;
    WL_FIELDS((bool, shop))
};

struct AdsShow {
    static constexpr const char* kPath = "ads/show.do";
    using Answer = ResAdsShow;
    WL_FIELDS()
};

struct AdsMatchReceive {
    static constexpr const char* kPath = "ads/matchReceive.do";
    using Answer = ResAdsMatchReceive;
    // 64 bits wide, like the `finish_sid` that `ResInGameFinish` hands out.
    WL_FIELDS((int64_t, finish_sid))
};

}  // namespace api
}  // namespace wl
// clang-format on
