/*
 * Plays through the lobby's deck and shop page by tapping it, and checks the slots, balances and
 * texts that result. The DeckPage fixture first gives the account a known pool of lent cards and
 * emoticons and a known sum of gold, on which the numbers in the tests depend. Tests choose an
 * inventory slot with Pick, press buttons by name, and read the slots back with KeysOf. Many end
 * by comparing a snapshot from Shown with one taken after ComeBack, which catches a change that
 * only the screen knew of. DeckPageLooks instead walks through the page's views in each language
 * and inspects their looks.
 */
#include <set>

#include "core/tables/table_card_deck.h"
#include "core/tables/table_emoticon.h"
#include "core/tables/table_master_skill.h"
#include "core/tables/table_shop.h"
#include "core/tables/table_unit.h"
#include "core/ui/ui_manager.h"
#include "engine/services/adverts.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/clock.h"
#include "lobby/deck/page_lobby.h"
#include "lobby/shop/popup_shop_info.h"
#include "lobby/shop/ui_master_character.h"
#include "sub_page_test.h"

namespace wl {
namespace {

using namespace TORVA::TBL;
using Keys = std::vector<int>;

// Looked up anew at each call, so that no reference is kept across a restart or a change of scene.
// The page must be present, as the result is dereferenced unchecked.
PageLobby& Editor() { return *World::FindComponent<PageLobby>(); }

class DeckPage : public SubPageTest {
protected:
    /// Lends these cards and emoticons, and makes her rich enough for a dear card.
    DeckPage() {
        ComeBackWith([](server::Account& account) {
            account.pool_cards = {1012, 111};
            account.pool_emoticons = {5009, 5013};
            account.gold = 1150;
            // A renewal comes free after 30 minutes, so 600 seconds leaves 20 minutes and none
            // falls due during a test.
            account.renewed_at = Clock::Now() - 600;
        });
    }

    /// Scrolls to an inventory slot and taps it.
    template <class Slot>
    void Pick(int key) {
        // Only the first slot with the key is tapped. If there is none, FAIL records the failure
        // and leaves Pick, but the calling test runs on.
        for (const Ref<Slot>& slot : Editor().Obj().GetAllInTree<Slot>()) {
            if (slot->m_Key != key) continue;
            ScrollView& view = *slot->Obj().template GetAbove<ScrollView>();
            // Scrolling moves the slot, so its position is read for the tap only afterwards.
            view.ScrollTo(view.OffsetCentering(slot->Obj()));
            TapAt(Ui::ToPixels(Vec2(slot->Obj().Position())));
            return Wait(0.3);
        }
        FAIL() << key << " is not listed";
    }

    /// Every slot of both tabs with its state, and the balances. Only the ready rows keep their order.
    std::vector<std::pair<int, int>> Shown() {
        // The balances go first, as a pair like the slots, so one comparison covers everything.
        std::vector<std::pair<int, int>> shown{GoldAndGems()};
        // Inventory slots, told by their use button, are sorted by the set, so a different order
        // after a restart does not count as a change.
        std::set<std::pair<int, int>> inventory;
        // Inactive slots are included because one of the two tabs is hidden.
        for (const auto& slot : Editor().Obj().GetAllInTree<LobbySlot>(Search::IncludeInactive)) {
            const std::pair entry(slot->m_Key, static_cast<int>(slot->m_CardType));
            slot->m_BtnUse ? void(inventory.insert(entry)) : shown.push_back(entry);
        }
        shown.insert(shown.end(), inventory.begin(), inventory.end());
        return shown;
    }
    void ExpectSameAfterRestart() {
        const auto before = Shown();
        ComeBack();
        EXPECT_EQ(Shown(), before);
    }

    template <class Slot>
    static Keys KeysOf(std::optional<CardType> eType = {}) {
        // Without a type every slot found counts; with one, only slots in that state do. The keys
        // keep the order in which the tree lists them.
        Keys keys;
        for (const Ref<Slot>& slot : Editor().Obj().GetAllInTree<Slot>()) {
            if (!eType || slot->m_CardType == eType) keys.push_back(slot->m_Key);
        }
        return keys;
    }
};

TEST_F(DeckPage, BuysForGoldAndForGemsAndIsRefusedWhatSheCannotPay) {
    EXPECT_EQ(KeysOf<UILobbyInvenSlot>(CardType::Available), (Keys{1012, 111}));
    Pick<UILobbyInvenSlot>(1003);
    // A card that is neither owned nor lent offers no use button, only its info.
    EXPECT_FALSE(Sees("OnClickUse"));
    Press("OnClickInfo");
    EXPECT_EQ(Text("atkTgt"), "Single/Ground & Air");
    const auto drake = table_unit::Data::GetItem(1003);
    EXPECT_FLOAT_EQ(std::stof(Text("atkSpd_value")), drake->_attack_speed);
    EXPECT_FLOAT_EQ(std::stof(Text("atkRng_value")), drake->_range);
    // The bar shows a share of the deck table's maximum, not the hit points themselves.
    EXPECT_FLOAT_EQ(Find("hp").value, drake->_base_hp / table_card_deck::Data::GetItem(1003)->_max_HP);
    Press("goldPrice");
    // The card costs 1100 gold: 1150 - 1100 = 50. The gems are untouched.
    EXPECT_EQ(GoldAndGems(), std::pair(50, 100));

    Pick<UILobbyInvenSlot>(1010);
    Press("OnClickInfo");
    Press("gemPrice");
    // This one costs 55 gems: 100 - 55 = 45, and the gold stays at 50.
    EXPECT_EQ(GoldAndGems(), std::pair(50, 45));
    EXPECT_EQ(KeysOf<UILobbyInvenSlot>(CardType::Mine), (Keys{1003, 1010}));

    Pick<UILobbyInvenSlot>(1003);
    Press("OnClickInfo");
    // The card now belongs to her, so its info no longer offers a purchase.
    EXPECT_FALSE(Sees("shopButton"));
    Do("back");

    Pick<UILobbyInvenSlot>(111);
    Press("OnClickInfo");
    const auto bog = table_master_skill::Data::GetItem(111);
    const auto whole = [](float value) { return std::to_string(std::lround(value)); };
    // The third value is a fraction shown as a percentage, so 0.25 would read "25". The same four
    // strings are then expected in the description.
    const std::vector shown{whole(bog->_effect_value1), whole(bog->_effect_value2),
                            whole(100 * bog->_effect_value3), whole(bog->_effect_value4)};
    EXPECT_EQ(Texts("itemLabel"), shown);
    EXPECT_EQ(Text("description"), "A bog lasts " + shown[1] + " seconds. Enemies who enter move " +
                                       shown[2] + "% slower for " + shown[3] + " seconds.");
    // The 50 gold left do not cover the price, so the refusal must leave both balances as they
    // were.
    Press("goldPrice");
    EXPECT_TRUE(SeesText("You do not have enough gold."));
    Press("OnClickOK");
    EXPECT_EQ(GoldAndGems(), std::pair(50, 45));
    ExpectSameAfterRestart();
}

TEST_F(DeckPage, TheShopSellsGoldAndPassesForGems) {
    Press("OnClickShop");
    EXPECT_EQ(Texts("m_GoldCount"), (std::vector<std::string>{"500", "1400", "3600"}));
    Press("OnClickBuy", 1);
    // The second offer adds 1400 gold for 50 gems: 1150 + 1400 = 2550 and 100 - 50 = 50.
    EXPECT_EQ(GoldAndGems(), std::pair(2550, 50));
    Press("OnClickTabGem");
    Press("OnClickBuy", 0);
    EXPECT_EQ(GoldAndGems(), std::pair(2550, 40));
    EXPECT_TRUE(SeesText("No Ads"));
    // Kept to show that the pass ends at the same date after the restart.
    const std::string until = Text("m_NoAdsDate");
    Press("OnClickLobby");
    ExpectSameAfterRestart();
    EXPECT_EQ(Text("m_NoAdsDate"), until);
}

TEST_F(DeckPage, SwapsACardAndAnEmoticon) {
    Pick<UILobbyInvenSlot>(111);
    Press("OnClickUse");
    EXPECT_TRUE(Sees("SwapPrompt"));
    // Choosing another card while 111 waits for a place calls off that swap, so the prompt goes.
    Pick<UILobbyInvenSlot>(1012);
    EXPECT_FALSE(Sees("SwapPrompt"));
    Press("OnClickUse");
    // Tap is followed at once by a press on the next place. Only the first counts: 1012 replaces
    // 1005 at place 2, while 1013 stays at place 3.
    Tap("OnClickDeck", 2);
    Press("OnClickDeck", 3);  // Too soon to count.
    // The slot in front of the six cards holds the emoticon 5001.
    EXPECT_EQ(KeysOf<UILobbyDeckSlot>(), (Keys{5001, 1001, 1004, 1012, 1013, 1014, 104}));
    EXPECT_EQ(KeysOf<UILobbyInvenSlot>(CardType::Mine), Keys{1005});

    Press("OnClickTabEmot");
    Pick<UILobbyInvenEmotSlot>(5013);
    Press("OnClickUse");
    Press("m_RootEmot/OnClickSlot", 1);
    EXPECT_EQ(KeysOf<UILobbyEmotSlot>(), (Keys{5001, 5013, 5003, 5004, 5005, 5006}));
    EXPECT_EQ(Text("m_RootEmot/m_Text"), "Thanks!");
    ExpectSameAfterRestart();
}

TEST_F(DeckPage, ASwapSurvivesATabPressButNotLeavingThePage) {
    Pick<UILobbyInvenSlot>(1012);
    Press("OnClickUse");
    Press("OnClickShop");
    Press("OnClickLobby");
    // The visit to the shop ended the swap, so pressing a place changes nothing and 1001 stays.
    Press("OnClickDeck", 0);
    EXPECT_EQ(Editor().m_Deck[0]->m_Key, 1001);

    Pick<UILobbyInvenSlot>(1012);
    Press("OnClickUse");
    Tap("OnClickDeck", 0);
    // The tab is pressed right after the place, while the swap is still under way, and the swap
    // must reach the server all the same.
    Press("OnClickTabCard");
    EXPECT_EQ(KeysOf<UILobbyInvenSlot>(CardType::Mine), Keys{1001});
    EXPECT_EQ(m_server.StoredAccount(m_sid).ready_cards.front(), 1012);

    // This swap never gets a place; starting a match must work even so.
    Pick<UILobbyInvenSlot>(111);
    Press("OnClickUse");
    Tap("OnClickReadyMatch");
    WaitForScene("Game_forest");
}

TEST_F(DeckPage, ALentCardThatWasSwappedInAndOutOutlastsAPurchase) {
    // 1012 takes the place of 1001, 111 that of 1004, and then 1004 that of 1012. So 1012 is back
    // in the inventory, still lent, while 111 stays in the deck.
    for (const auto& [key, place] : {std::pair(1012, 0), {111, 1}, {1004, 0}}) {
        Pick<UILobbyInvenSlot>(key);
        Press("OnClickUse");
        Press("OnClickDeck", place);
    }
    Pick<UILobbyInvenSlot>(1003);
    Press("OnClickInfo");
    Press("gemPrice");
    // Only 1012 is listed as lent, since 111 is in the deck; the purchase of 1003 must not drop
    // it.
    EXPECT_EQ(KeysOf<UILobbyInvenSlot>(CardType::Available), Keys{1012});
    ExpectSameAfterRestart();
}

TEST_F(DeckPage, ASwapCutOffInFlightIsStillMade) {
    Pick<UILobbyInvenSlot>(1012);
    Press("OnClickUse");
    Tap("OnClickShop");
    Wait(0.2);
    // The handler is called directly because the slot is sliding away. It takes the key of the
    // card to replace, not the place.
    Editor().OnClickDeck(1001);  // On its way out of the screen.
    Wait(1);
    Press("OnClickLobby");
    EXPECT_EQ(Editor().m_Deck[0]->m_Key, 1012);
    EXPECT_FALSE(Sees("m_EffectPanel"));

    Pick<UILobbyInvenSlot>(111);
    Press("OnClickUse");
    Tap("OnClickDeck", 1);
    // Leaves for a match straight after the tap, so the stored deck shows whether the swap was
    // kept.
    Tap("OnClickReadyMatch");
    WaitForScene("Game_forest");
    EXPECT_EQ(m_server.StoredAccount(m_sid).ready_cards, (Keys{1012, 111, 1005, 1013, 1014, 104}));
}

TEST_F(DeckPage, RenewsThePoolForGoldAndThenCannotPay) {
    ComeBackWith([](server::Account& account) { account.gold = 100; });
    Pick<UILobbyInvenSlot>(1012);
    Press("OnClickUse");
    Press("OnClickRefreshTime");
    Press("OnClickCoin");
    // The renewal costs all of the 100 gold.
    EXPECT_EQ(GoldAndGems().first, 0);
    // A renewed pool lends six cards in place of the two from the fixture. It also ends the swap
    // that was begun above.
    EXPECT_EQ(KeysOf<UILobbyInvenSlot>(CardType::Available).size(), 6u);
    EXPECT_FALSE(Sees("SwapPrompt"));
    ExpectSameAfterRestart();

    // Once by her own count, and once by the server's.
    for (const int believedGold : {0, 100}) {
        // Taken before the believed gold is set, so even in the round with 100 the page must end
        // up showing the true balance of 0.
        const auto before = Shown();
        DataManager::Instance().SetGold(believedGold);
        Press("OnClickRefreshTime");
        Press("OnClickCoin");
        EXPECT_TRUE(SeesText("You do not have enough gold."));
        Press("OnClickOK");
        EXPECT_EQ(Shown(), before);
    }
}

TEST_F(DeckPage, RenewsThePoolForAnAdvertWatchedToItsEnd) {
    Adverts::SetAvailable(true);
    Press("OnClickRefreshTime");
    Press("OnClickAd");
    // An advert that is cut short earns nothing: the pool still has its two cards.
    Adverts::Skip();
    Wait(0.5);
    EXPECT_EQ(KeysOf<UILobbyInvenSlot>(CardType::Available).size(), 2u);

    Press("OnClickRefreshTime");
    Press("OnClickAd");
    Wait(Adverts::Duration());
    EXPECT_EQ(KeysOf<UILobbyInvenSlot>(CardType::Available).size(), 6u);
    // The advert pays for the renewal, so both balances are as at the start.
    EXPECT_EQ(GoldAndGems(), std::pair(1150, 100));
    ExpectSameAfterRestart();
}

TEST_F(DeckPage, CountsDownToTheFreeRenewal) {
    // Of the 1800 seconds 20 are left, so the minutes read "00" and the free button soon replaces
    // the countdown.
    ComeBackWith([](server::Account& account) { account.renewed_at = Clock::Now() - 1780; });
    EXPECT_TRUE(Text("m_RefreshTime").starts_with("00:"));
    WaitFor("OnClickRefreshBtn");
    EXPECT_FALSE(Sees("m_RootRefreshTime"));

    m_server.SetDate(Clock::Now());
    Tap("OnClickRefreshBtn");
    WaitFor("m_RefreshTime");
    // A second may pass before the text is read, so both values are accepted.
    EXPECT_THAT(Text("m_RefreshTime"), testing::AnyOf("30:00", "29:59"));
    EXPECT_EQ(KeysOf<UILobbyInvenSlot>(CardType::Available).size(), 6u);
    ExpectSameAfterRestart();
}

TEST_F(DeckPage, ARenewalThatNeverArrivesLeavesNoBlind) {
    m_server.Stop();
    Press("OnClickRefreshTime");
    Tap("OnClickCoin");
    WaitFor("PopupMessage", 120);
    // The waiting screen must be gone once the message is up, or it would block the page.
    EXPECT_FALSE(Sees("PopupNetworkLoding"));
    TakeErrors();
}

// Runs once for each language listed at the end of the file.
class DeckPageLooks : public SubPageLanguageTest {};

TEST_P(DeckPageLooks, EveryTextFits) {
    ComeBack();
    Inspect("deck");
    Press("OnClickDeckMinion");
    Press("UILobbyInvenSlot/OnClickSlot", 1);
    Inspect("deck_selected");
    Wait(2);
    Press("OnClickUse");
    Inspect("deck_swap");
    Press("OnClickTabEmot");
    Press("UILobbyInvenEmotSlot/OnClickSlot", 1);
    Inspect("deck_emoticons");

    Editor().OnClickDeckInfo(2001);
    Wait(0.1);
    EXPECT_FALSE(Sees("PopupUnitInfo")) << "the hatchling is a unit but no card";
    for (const auto& product : table_shop::Data::_list) {
        const int key = product->_key;
        // Keys above 10000 are left out here; the package 10001 is opened on its own below.
        if (key > 10000) continue;
        // The emoticon table decides which handler opens the info: a key found there is an
        // emoticon, and any other goes to the deck's.
        table_emoticon::Data::GetItem(key) ? Editor().OnClickInvenEmotInfo(key)
                                           : Editor().OnClickDeckInfo(key);
        ExpectTextsFit("the info of " + std::to_string(key));
        // Every product's texts are measured, but only these three, a master skill, a unit and an
        // emoticon, are inspected as whole screens.
        if (key == 111 || key == 1001 || key == 5013) {
            Wait(0.3);
            Inspect("info_" + std::to_string(key));
        }
        // Removed so that the next product's texts are measured without this one's.
        Editor().DestroyPopup();
    }

    Press("OnClickShop");
    Inspect("shop_gold");
    Press("OnClickTabGem");
    Inspect("shop_passes");
    const auto package = UIManager::Instance().GetPopup<PopupShopInfo>(EUIDialog::PopupShopInfo);
    package->Init(table_shop::Data::GetItem(10001));
    package->Open();
    Wait(0.3);
    Inspect("info_package");
    Press("PopupShopInfo/OnClickBuy");
    EXPECT_EQ(GoldAndGems(), std::pair(1500, 80));

    // Stays 0 until the callback writes the chosen key, so the 2 expected at the end proves that
    // confirming called it.
    int chosen = 0;
    UIManager::Instance()
        .AddComponentTo<UIMasterCharacter>(*World::Find("Page"), EUIComponent::UIMasterCharacter)
        ->Init(2, [&chosen](int key) { chosen = key; });
    Inspect("master");
    Press("OnclickUpdateMasterCharacter");
    Press("OnClickOK");
    EXPECT_EQ(chosen, 2);
}
INSTANTIATE_TEST_SUITE_P(, DeckPageLooks, testing::Values(Language::English, Language::Korean));

}  // namespace
}  // namespace wl
