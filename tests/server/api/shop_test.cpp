/*
 * Buys, swaps and renews cards through the API and checks each answer against the rule tables and
 * the player's account, so that most prices need not be repeated here. Balances are set just
 * before the purchases they decide, often to the exact price, which tests the boundary between
 * refusal and success. Passes and renewals also depend on the server's date, which the tests
 * advance by hand.
 */
#include "net/records/shop.h"

#include <nlohmann/json.hpp>

#include "net/records/mission.h"
#include "server/api/api_test.h"

namespace wl::server {
namespace {

using ShopApi = ApiTest;

TEST_F(ShopApi, APurchaseCostsTheTablesPriceOrNothing) {
    struct Case {
        int key;
        int type;
        bool inGold;
    };
    // The type alone does not say the currency: type 1 pays in gold for 102 but in gems for 30001.
    for (const auto [key, type, inGold] : {Case{102, 1, true},
                                           {1020, 2, false},
                                           {5008, 1, true},
                                           {5009, 2, false},
                                           {10002, 3, false},
                                           {30001, 1, false}}) {
        SCOPED_TRACE(key);
        const auto product = m_rules.shop.GetItem(key);
        // The currency that is not charged stands at 7, so that a charge to the wrong one shows.
        const int gold = inGold ? product->_price1_value : 7;
        const int gem = inGold ? 7 : product->_price2_value;

        SetBalances(m_ann, gold - 1, gem - 1);
        const ResShopBuy refused = m_ann.Send(api::ShopBuy{key, type});
        EXPECT_EQ(refused.result, inGold ? eResult::NotEnoughGold : eResult::NotEnoughGem);
        EXPECT_EQ(std::pair(refused.gold, refused.gem), std::pair(gold - 1, gem - 1));

        SetBalances(m_ann, gold, gem);
        const ResShopBuy bought = m_ann.Send(api::ShopBuy{key, type});
        EXPECT_EQ(bought.result, eResult::Success);
        // A purchase in gems may itself pay out gold: what the table has as `_product_value` comes
        // on top of the 7.
        EXPECT_EQ(std::pair(bought.gold, bought.gem),
                  inGold ? std::pair(0, 7) : std::pair(7 + product->_product_value, 0));
        EXPECT_EQ(std::pair(bought.gold, bought.gem), std::pair(Stored(m_ann).gold, Stored(m_ann).gem));
        // Of these keys, those below 5000 are cards and those from 5000 to 5999 emoticons; 10002
        // and 30001 are neither, so both lists stay empty.
        EXPECT_EQ(bought.decks.size(), key < 5000 ? 1u : 0u);
        EXPECT_EQ(bought.emoticons.size(), key / 1000 == 5 ? 1u : 0u);
    }
    EXPECT_THAT(KeysOf(m_ann.SignInAgain().my_decks), testing::IsSupersetOf({102, 1020}));
    EXPECT_EQ(m_ann.Send(api::ShopBuy{103, 0}).result, eResult::Fail);
    EXPECT_EQ(m_ann.Send(api::ShopBuy{20001, 1}).result, eResult::Fail);
}

TEST_F(ShopApi, APassRunsFromTodayOrFromTheEndOfTheLastOne) {
    SetBalances(m_ann, 0, 10000);
    const UnixTime length = m_rules.shop.GetItem(30002)->_duration * kDay;
    EXPECT_EQ(m_ann.Account().ads_free_date, "");
    m_ann.Send(api::ShopBuy{30002, 2});
    EXPECT_EQ(m_ann.Send(api::ShopBuy{30002, 2}).ads_free_date,
              FormatLocalDate(m_server.Date() + 2 * length));
    // Three lengths on, the two passes ended one length ago. The new one counts from now; counted
    // from the old end, it would be over at once.
    m_server.AdvanceDate(3 * length);
    m_ann.Send(api::ShopBuy{30002, 2});
    EXPECT_EQ(m_ann.SignInAgain().ads_free_date, FormatLocalDate(m_server.Date() + length));
}

TEST_F(ShopApi, ASwapTakesAnyUsableCardIntoAnySlot) {
    Keys ready = KeysOf(m_ann.Account().ready_decks);
    const int lent = m_ann.Account().random_decks[0].deck_key;
    // Refused in turn: a card that is already in the deck, a key that is not a card's, and a card
    // to take out that is not in the deck.
    for (const auto refused : {api::ChangeReadyDeck{ready[0], ready[1]}, {ready[0], 5001}, {lent, lent}}) {
        EXPECT_EQ(m_ann.Send(refused).result, eResult::Fail);
    }
    EXPECT_EQ(m_ann.Send(api::ChangeReadyDeck{ready[0], lent}).result, eResult::Success);
    // `ready[0]` left the deck in the swap before, so it may come back in another slot.
    EXPECT_EQ(m_ann.Send(api::ChangeReadyDeck{ready[5], ready[0]}).result, eResult::Success);
    ready[5] = std::exchange(ready[0], lent);

    const int lentEmoticon = m_ann.Account().random_emoticons[0].emoticon_key;
    m_ann.Send(api::ChangeReadyEmoticon{5002, lentEmoticon});
    EXPECT_EQ(KeysOf(m_ann.SignInAgain().ready_decks), ready);
    EXPECT_EQ(m_ann.Account().ready_emoticons[1].emoticon_key, lentEmoticon);
}

TEST_F(ShopApi, ARenewalKeepsTheDeckFullOfUsableCards) {
    Keys ready = KeysOf(m_ann.Account().ready_decks);
    Keys pool = KeysOf(m_ann.Account().random_decks);
    for (int round = 0; round < 10; ++round) {
        // Puts every lent card into the deck, so that the renewal, which replaces the pool, has to
        // find other cards for those slots. The answers go unchecked, as a card already in the
        // deck is refused.
        for (size_t i = 0; i < pool.size(); ++i) m_ann.Send(api::ChangeReadyDeck{ready[i], pool[i]});
        const ResRefreshAll renewed = m_ann.Send(api::RefreshAll{false});
        EXPECT_NE(KeysOf(renewed.random_decks), pool);
        ready = KeysOf(renewed.ready_decks);
        pool = KeysOf(renewed.random_decks);
        Keys usable = KeysOf(renewed.my_decks);
        // Only the player's own cards and those of the new pool count; a card left over from the
        // old pool would fail here.
        usable.insert(usable.end(), pool.begin(), pool.end());
        EXPECT_THAT(ready, testing::AllOf(testing::SizeIs(6), testing::IsSubsetOf(usable)));
        EXPECT_EQ(renewed.gold, m_ann.Account().gold);
    }
}

TEST_F(ShopApi, APaidRenewalIsChargedOrLeavesThePoolAsItWas) {
    SetBalances(m_ann, m_rules.shop.GetItem(20001)->_price1_value, 0);
    m_server.AdvanceDate(60);
    ResRefreshAll paid = m_ann.Send(api::RefreshAll{true});
    EXPECT_EQ(paid.gold, 0);
    EXPECT_EQ(paid.refresh_date, "2030-06-10 12:01:00");

    m_server.AdvanceDate(60);
    // The refused answer must equal the paid one in all but its result: the same pool, the same
    // balance, and still 12:01:00, although the clock has moved on to 12:02:00.
    paid.result = eResult::NotEnoughGold;
    EXPECT_EQ(ToJson(m_ann.Send(api::RefreshAll{true})), ToJson(paid));
}

TEST_F(ShopApi, RewardsAreAnsweredAsAmountsAndAMissionPaysOnceAndKeepsEveryStarEarned) {
    const ResAdsShow advert = m_ann.Send(api::AdsShow{});
    const ResSetMissionComplete first = m_ann.Send(api::SetMissionComplete{16, 1, 0, 0});
    EXPECT_EQ(first.gold + first.gem, m_rules.missions.GetItem(16)->_reward_value);
    EXPECT_EQ(first.totalGold, m_ann.Account().gold + advert.gold + first.gold);
    EXPECT_EQ(first.totalGem, m_ann.Account().gem + advert.gem + first.gem);
    // The answer is the reward and the balances alone: the stars kept are the mission list's to say.
    const auto answer = nlohmann::json::parse(
        m_ann.Post(api::PathOf(api::SetMissionComplete{}), ToJson(api::SetMissionComplete{16, 1, 0, 0})));
    std::vector<std::string> fields;
    for (const auto& [name, value] : answer.at("data").items()) fields.push_back(name);
    EXPECT_THAT(fields, testing::UnorderedElementsAre("result", "post_count", "friend_request_count", "gold",
                                                      "gem", "totalGold", "totalGem"));

    // The base, then both lane towers, then one: each star stays once it has been earned.
    const struct {
        api::SetMissionComplete clear;
        MissionVo kept;
    } later[] = {
        {{16, 0, 1, 1}, {16, 1, 1, 1}},
        {{16, 0, 1, 0}, {16, 1, 1, 1}},
    };
    // Stars are merged, not replaced: 1, 0, 0 with 0, 1, 1 gives 1, 1, 1, and the later 0, 1, 0
    // takes none away. Neither clear pays again.
    for (const auto& [clear, kept] : later) {
        const ResSetMissionComplete answer = m_ann.Send(clear);
        EXPECT_EQ(answer.result, eResult::Success);
        EXPECT_EQ(answer.gold + answer.gem, 0);
        const std::vector<MissionVo> cleared = m_ann.Send(api::MissionCompleteList{}).missionList;
        ASSERT_EQ(cleared.size(), 1u);
        EXPECT_EQ(ToJson(cleared[0]), ToJson(kept));
    }
    EXPECT_EQ(m_ann.Send(api::SetMissionComplete{46}).result, eResult::Fail);
    EXPECT_EQ(m_bob.Send(api::MissionComplete{16}).result, eResult::Fail);
}

}  // namespace
}  // namespace wl::server
