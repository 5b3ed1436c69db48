// Content that a mod or a hand-edited table could break: each case damages one thing, and the game goes on
// past it with a line in the log instead of a crash or a blank screen.

#include "battle/entity/summoner_controller.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/hand/battle_card_deck.h"
#include "battle_scene/hand/battle_slot.h"
#include "battle_scene/match_test.h"
#include "battle_scene/scenes/battle_scene.h"
#include "battle_scene/tutorial/lessons.h"
#include "content/ui/tutorial/subjects.h"
#include "core/common/com_util.h"
#include "core/tables/catalogue.h"
#include "core/tables/table_ai.h"
#include "core/tables/table_ai_deck.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_mission.h"
#include "core/ui/ui_manager.h"
#include "engine/services/prefs.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/world/application.h"
#include "engine/world/templates.h"
#include "lobby/shop/popup_unit_info.h"
#include "server/store/rows.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using namespace TORVA::TBL;

// The callback in Damage takes the fixture, and the fixture takes Damage as its parameter, so one
// of them has to be declared ahead.
class DamagedContentTest;

struct Damage {
    // Also becomes the name of the test, so it has to be unique and made of letters and digits
    // only.
    const char* name;
    /// Breaks one thing, then plays past the place that uses it.
    std::function<void(DamagedContentTest&)> playPast;
    /// What the log has to say about it.
    std::vector<std::string> errors;
};

// The lambdas in the table below are not members of the fixture, so whatever they use from the
// base classes is made public here.
class DamagedContentTest : public MatchTest, public testing::WithParamInterface<Damage> {
public:
    // The tables are static and outlive the test. Without reloading them, a damaged table would
    // carry over into the next case.
    ~DamagedContentTest() override { LoadBuiltTables(); }

    using EngineTest::CountLogged;
    using GameTest::Load;
    using GameTest::m_server;
    using GameTest::RestartGame;
    using MatchTest::MyCreatures;
    using MatchTest::StartQuietMatch;

    /// Keeps only the bot decks that pass.
    static void KeepBotDecks(const std::function<bool(const table_ai_deck::Data::Values&)>& keep) {
        // Clear empties the list, so the loop runs over a copy taken before it.
        const auto decks = table_ai_deck::Data::_list;
        table_ai_deck::Data::Clear();
        for (const auto& deck : decks) {
            if (keep(*deck)) table_ai_deck::Data::Add(*deck);
        }
    }

    /// The next battle scene goes to `spoil` as it is made, before it has looked at its field.
    static void SpoilBattle(std::function<void(BattleScene&)> spoil) {
        // The earlier builder is held by value inside the new one. Looking it up by name at build
        // time would find the new builder and call it without end.
        auto build = Scenes::Builder("Game_forest");
        Scenes::Register("Game_forest", [build, spoil] {
            build();
            spoil(*World::FindComponent<BattleScene>());
        });
    }

    /// Builds the template as before, then hands the copy to `spoil`.
    static void Spoil(const std::string& path, std::function<void(Object&)> spoil) {
        auto build = Templates::Find(path)->build;
        // The wrapper replaces the template under the same path, so spoiling a path twice applies
        // both changes in turn. The path has to be registered already, because its builder is read
        // from it first.
        Templates::Register(path, [build, spoil](Object& root) {
            build(root);
            spoil(root);
        });
    }

    /// Replaces one card's row by a changed copy.
    static void ChangeCard(int nKey, const std::function<void(table_card_deck::Data::Values&)>& change) {
        const auto cards = table_card_deck::Data::_list;
        table_card_deck::Data::Clear();
        for (const auto& card : cards) {
            // The change is made on a copy of the row, and all rows are added again in their old
            // order, so the other cards stay as they were.
            auto values = *card;
            if (values._key == nKey) change(values);
            table_card_deck::Data::Add(values);
        }
    }

    // Counts only minions, so other creatures of the team do not disturb the result.
    static int MinionsOn(ETeam eTeam) {
        int count = 0;
        for (const auto& entity : EntityManager::Instance().GetControllerList(eTeam)) {
            count += entity->EntityType == EEntityType::Minion;
        }
        return count;
    }
};

// Each case gets a fresh fixture. An error text only has to be a part of the logged line, and a
// case with an empty list must log no error at all.
const Damage kDamages[] = {
    {"ALeagueWithoutBotDecksBorrowsAnother",
     [](DamagedContentTest& t) {
         DataManager::Instance().m_MyInfo.league_key = 104;
         // The league set above asks for a deck of level 2, as the expected message shows. With
         // those rows gone, the five units have to come from a deck of another level.
         DamagedContentTest::KeepBotDecks([](const auto& deck) { return deck._level != 2; });
         t.StartQuietMatch();
         EXPECT_EQ(EntityManager::Instance().m_MatchPlayer->m_listUnit.size(), 5u);
     },
     {"table_ai_deck has no deck of level 2"}},
    {"ABotWithoutTablesSendsOnlyMinions",
     [](DamagedContentTest& t) {
         table_ai::Data::Clear();
         // No row passes, so unlike in the case above there is no other deck to borrow from and
         // the unit list stays empty.
         DamagedContentTest::KeepBotDecks([](const auto&) { return false; });
         t.StartQuietMatch();
         EXPECT_TRUE(EntityManager::Instance().m_MatchPlayer->m_listUnit.empty());
         EXPECT_TRUE(BattleHud::OnScreen());
     },
     {"table_ai has no rows", "table_ai_deck has no deck of level"}},
    {"ALaneWithoutPointsHoldsBackTheWave",
     [](DamagedContentTest& t) {
         DamagedContentTest::SpoilBattle([](BattleScene& scene) {
             // Two different kinds of damage: one side loses a lane by name, while the other keeps
             // its lane but without any points in it.
             scene.m_WayPointRed->FindChild("Mid")->SetName("Moat");
             const Ref<Object> lane = scene.m_WayPointBlue->FindChild("Top");
             for (const Ref<Object>& point : lane->Children()) point->SetParent(nullptr);
         });
         t.StartQuietMatch();
         BattleHud::OnScreen()->OnCallbackUpdateCost(10);
         // The wave is asked for three times, yet the missing points may be logged only once.
         for (int i = 0; i < 3; ++i) CEventManager::Instance().ExcuteEvent(CEventCallMinion(2, 0, 1));
         t.Wait(1);
         EXPECT_EQ(DamagedContentTest::MinionsOn(ETeam::Blue), 0);
         // A wave that is held back must not be paid for, so the mana stays at the 10 set above.
         EXPECT_EQ(ShownMana(t), 10);
         EXPECT_EQ(t.CountLogged("has no points"), 1);
     },
     {"has no lane \"Mid\"", "The Top lane of Blue has no points"}},
    {"ASlotWithoutALevelUpButtonStillLevelsUp",
     [](DamagedContentTest& t) {
         t.StartQuietMatch();
         const BattleSlot& slot = *BattleHud::OnScreen()->m_CardDeck->m_listSlot.at(1);
         // The button is taken away after the match has started, from a slot that was built
         // complete. The next case removes it from the template, before any slot exists.
         slot.m_sprUpButton->Obj().SetParent(nullptr);
         const BattleCard& card = BattleHud::OnScreen()->GetCardInfo(1);
         for (int nLevel = 1; nLevel <= card.nMaxLevel; ++nLevel) {
             // Refilled before every step, so that the cost of one level cannot prevent the next.
             BattleHud::OnScreen()->OnCallbackUpdateCost(10);
             CEventManager::Instance().ExcuteEvent(CEventCardUpgrade(1, nLevel));
         }
         EXPECT_EQ(card.nLevel, card.nMaxLevel);
     },
     {"The card slot 1 has no level-up button"}},
    {"ASlotTemplateWithoutALevelUpButtonPlaysOn",
     [](DamagedContentTest& t) {
         // The pointers are cleared along with the button, so a slot made from this template never
         // refers to one.
         DamagedContentTest::Spoil("UI/Component/BattleSlotUnit", [](Object& root) {
             BattleSlot& slot = *root.Get<BattleSlot>();
             root.FindChild("OnClickLevelUp")->Destroy();
             slot.m_sprUpButton = nullptr;
             slot.m_sprUpCost = nullptr;
         });
         t.StartQuietMatch();
         const BattleSlot& slot = *BattleHud::OnScreen()->m_CardDeck->m_listSlot.at(Lessons::kBearSlot);
         BattleHud::OnScreen()->OnCallbackUpdateCost(10);
         CEventManager::Instance().ExcuteEvent(CEventCardUpgrade(Lessons::kBearSlot, 1));
         EXPECT_EQ(BattleHud::OnScreen()->GetCardInfo(Lessons::kBearSlot).nLevel, 1);
         // Asks for the button twice on purpose: neither the upgrade nor these calls may add a
         // second line to the log.
         EXPECT_FALSE(slot.GetUpButton() || slot.GetUpButton());
         EXPECT_EQ(t.CountLogged("has no level-up button"), 1);
         // With no button to point at, the tutorial gets an empty rectangle, one whose corners
         // coincide.
         const UiRect subject = Tutorial::SubjectOf(Tutorial::kStringUpgradeBear);
         EXPECT_EQ(subject.max, subject.min);
     },
     {"The card slot 1 has no level-up button"}},
    {"RowsWithoutTheirClassAreLeftOut",
     [](DamagedContentTest& t) {
         // A builder that does nothing leaves a bare object, which has none of the classes the row
         // is looked up by.
         Templates::Register("UI/Component/BattleSlotUnit", [](Object&) {});
         Templates::Register("UI/Component/BattleEmoticonSlot", [](Object&) {});
         t.StartQuietMatch();
         const auto& slots = BattleHud::OnScreen()->m_CardDeck->m_listSlot;
         ASSERT_EQ(slots.size(), 4u);
         // The middle places are kept as empty entries instead of being closed up, so the index of
         // a slot still matches its card.
         EXPECT_TRUE(slots[0] && !slots[1] && !slots[2] && slots[3]);
         BattleHud::OnScreen()->OnCallbackUpdateCost(10);
         // The upgrade and the emoticon are sent to rows that do not exist. The card call shows
         // that card 1 can still be played without its slot.
         CEventManager::Instance().ExcuteEvent(CEventCardUpgrade(1, 1));
         CEventManager::Instance().ExcuteEvent(CEventPlayEmoticon(0));
         CEventManager::Instance().ExcuteEvent(CEventCardCall(1, {-3, 1, 8}));
         t.Wait(1);
         EXPECT_EQ(t.MyCreatures().size(), 1u);
         // One line for each template, although two unit slots were left out.
         EXPECT_EQ(t.CountLogged("lacks the class"), 2);
     },
     {"The template of BattleSlotUnit lacks the class",
      "The template of BattleEmoticonSlot lacks the class"}},
    {"AMainPageButtonWithoutItsDialogDoesNothing",
     [](DamagedContentTest& t) {
         Templates::Register("UI/Dialog/PopupFriend", [](Object&) {});
         Templates::Register("UI/Dialog/PopupNotice", [](Object&) {});
         t.Load("Lobby");
         t.WaitFor("PageMain");
         t.Tap("OnclickFriend");
         t.Tap("OnClickHRM");
         t.Wait(0.5);
         // The second tap on the same button must neither open anything nor add to the two lines,
         // one for each dialog.
         t.Tap("OnclickFriend");
         EXPECT_TRUE(t.Sees("OnclickPost"));
         EXPECT_EQ(t.CountLogged("has no page class"), 2);
     },
     {"The template of PopupFriend has no page class", "The template of PopupNotice has no page class"}},
    {"AUnitBarWithoutAFullScaleStaysEmpty",
     [](DamagedContentTest& t) {
         // Only the attack bar loses its full scale. Its value has to come out as 0 instead of the
         // result of a division by zero, and the health bar still has to fill.
         DamagedContentTest::ChangeCard(1001, [](auto& card) { card._max_atk = 0; });
         t.Load("Lobby");
         t.WaitFor("PageMain");
         const auto popup = UIManager::Instance().GetPopup<PopupUnitInfo>(EUIDialog::PopupUnitInfo);
         ASSERT_TRUE(popup->Init(table_unit::Data::GetItem(1001)));
         EXPECT_EQ(popup->atk->Value(), 0);
         EXPECT_GT(popup->hp->Value(), 0);
     },
     {}},
    {"ABaseWithoutItsGaugePointLosesItsGaugeAndPlaysOn",
     [](DamagedContentTest& t) {
         // The registered template keeps the lambda after this function returns, so the counter is
         // shared instead of living on the stack.
         const auto nGauges = std::make_shared<int>(0);
         DamagedContentTest::Spoil("UI/HUD/BaseGaugeBlue", [nGauges](Object&) { ++*nGauges; });
         DamagedContentTest::SpoilBattle(
             [](BattleScene&) { World::Find("BaseBlue")->FindInTree("Hud_Dum")->SetName("Flag"); });
         t.StartQuietMatch();
         // The gauge is built once and then removed, which is why the count is 1 although no gauge
         // of the blue base can be found afterwards.
         EXPECT_EQ(*nGauges, 1);
         EXPECT_FALSE(World::Find("BaseGaugeBlue"));
         EXPECT_TRUE(World::Find("BaseGaugeRed"));
     },
     {"find Name = Hud_Dum"}},
    {"AFieldWithoutATopTowerIsDecidedOnTheOther",
     [](DamagedContentTest& t) {
         t.StartQuietMatch();
         // Starts listening before the match can end, so that a second finish would be noticed as
         // well.
         Heard<CEventFinishGame> finishes;
         // The remaining tower goes to Red, so Red has to win when time runs out, with nothing in
         // the top lane to count.
         EntityManager::Instance().TowerBot->ChangeTeam(ETeam::Red);
         Room::Destroy(EntityManager::Instance().TowerTop->Obj());
         t.Wait(1);
         CEventManager::Instance().ExcuteEvent(CEventSpawnGround(1, true, EDeckCardType::Unit));
         // Asking for the spawn ground also has to work without the top tower, and must still show
         // the area at Blue's base.
         EXPECT_TRUE(World::Find("SpawnAreaBaseBlue"));
         t.Wait(300);
         ASSERT_EQ(finishes.events.size(), 1u);
         EXPECT_EQ(finishes.events[0].eWinTeam, ETeam::Red);
     },
     {"The field has no top lane tower"}},
    {"AVersionThatIsNoNumberCountsAsTheOldest",
     [](DamagedContentTest& t) {
         t.RestartGame({.version = "beta"});
         t.Load("Loding");
         t.WaitFor("PopupMessage");
         EXPECT_EQ(t.Text("PopupMessage/description"),
                   "Client version is different. Would you like to go to the market?");
         // The version is read twice and has to give 0 both times, but the complaint about it is
         // logged once.
         EXPECT_EQ(Application::VersionNumber() + Application::VersionNumber(), 0);
         EXPECT_EQ(t.CountLogged("does not start with a number"), 1);
     },
     {"The application version \"beta\" does not start with a number"}},
    {"AStoredLanguageBelowZeroFollowsTheDevice",
     [](DamagedContentTest& t) {
         // A negative number names no language. The text has to come out in the language of the
         // device, without any error.
         Prefs::SetInt(ComType::PREF_LANGUAGE, -5);
         t.Load("Lobby");
         t.WaitFor("PageMain");
         EXPECT_EQ(ComUtil::GetString(62), "OK");
     },
     {}},
    {"ADialogWithoutAPageClassIsRefusedOnce",
     [](DamagedContentTest& t) {
         Templates::Register("UI/Dialog/PopupNotice", [](Object&) {});
         UIManager& ui = UIManager::Instance();
         // Both forms of the call are made, since the second runs only when the first has returned
         // nothing. Together they may log one line.
         EXPECT_FALSE(ui.GetPopup<UIBase>(EUIDialog::PopupNotice) || ui.GetPopup(EUIDialog::PopupNotice));
         // Leaves the refused dialog time to disappear before it is looked for.
         t.Wait(0.1);
         EXPECT_FALSE(World::Find("PopupNotice"));
         EXPECT_EQ(t.CountLogged("has no page class"), 1);
         EXPECT_TRUE(ui.GetPage(EUIDialog::PageMain));
     },
     {"The template of PopupNotice has no page class"}},
    {"ARankCardWithoutItsDialogClassShowsNothing",
     [](DamagedContentTest& t) {
         Templates::Register("UI/Dialog/PopupMatchDeck", [](Object&) {});
         t.Load("Lobby");
         t.WaitFor("PageMain");
         t.Tap("OnClickRanking");
         t.Wait(0.7);
         t.Tap("OnClickSlot");
         t.Tap("OnClickOpenDeck");
         t.Wait(0.5);
         EXPECT_FALSE(World::Find("PopupMatchDeck"));
         // The ranking page below has to stay usable after the dialog was refused.
         EXPECT_TRUE(t.Sees("OnClickRankMine"));
         EXPECT_EQ(t.CountLogged("has no page class"), 1);
     },
     {"The template of PopupMatchDeck has no page class"}},
    {"AMatchWithoutItsHudIsDecidedAndShowsItsResult",
     [](DamagedContentTest& t) {
         Templates::Register("UI/Dialog/UIBattleMain", [](Object&) {});
         SeekMatch(t);
         // Nobody plays here, and the match runs to its end by itself, hence the long limit.
         t.WaitFor("OnClickGoLobby", 320);
         EXPECT_TRUE(t.Sees("m_BlueResult"));
         EXPECT_FALSE(BattleHud::OnScreen());
     },
     {"The template of UIBattleMain has no page class"}},
    {"AMatchWithoutItsResultPageGoesBackToTheLobby",
     [](DamagedContentTest& t) {
         Templates::Register("UI/Dialog/PageBattleResult", [](Object&) {});
         t.StartQuietMatch();
         // Ends the match at once. With no result page there is no button to leave by, so the
         // return to the lobby has to happen unprompted.
         EntityManager::Instance().MyController->FinishGame(ETeam::Blue, ETeam::Blue, ETeam::Neutral,
                                                            ETeam::Neutral);
         t.WaitForScene("Lobby", 15);
         t.WaitFor("PageMain");
     },
     {"The template of PageBattleResult has no page class"}},
    {"AWonMissionWithoutItsResultPageIsStillCleared",
     [](DamagedContentTest& t) {
         Templates::Register("UI/Dialog/PageMissionResult", [](Object&) {});
         const int64_t sid = DataManager::Instance().m_MyInfo.nSID;
         // Read before the mission starts, so that the reward can be checked as a difference.
         const int gems = t.m_server.StoredAccount(sid).gem;
         t.Tap("OnClickMission");
         t.Wait(0.5);
         t.Tap("UIMissionSlot/OnClickSlot");
         t.WaitFor("UIBattleMainMission");
         EntityManager::Instance().MyController->FinishGame(ETeam::Blue, ETeam::Blue, ETeam::Blue,
                                                            ETeam::Blue);
         t.WaitForScene("Lobby", 15);
         t.WaitFor("PageMain");
         t.Wait(1);
         // The reward has to arrive exactly once on the server, and the client's own figure has to
         // agree with it afterwards.
         EXPECT_EQ(t.m_server.StoredAccount(sid).gem, gems + table_mission::Data::GetItem(1)->_reward_value);
         EXPECT_EQ(DataManager::Instance().GetMyInfo().gem, t.m_server.StoredAccount(sid).gem);
     },
     {"The template of PageMissionResult has no page class"}},
    {"AnEntityWithoutAHeadPointLosesItsGauge",
     [](DamagedContentTest& t) {
         const auto nGauges = std::make_shared<int>(0);
         const auto gauge = std::make_shared<Ref<Object>>();
         // Counts the gauges built and remembers the last one, so the case can tell a gauge that
         // was removed from one that was never made.
         DamagedContentTest::Spoil("UI/HUD/HPGauge", [nGauges, gauge](Object& root) {
             ++*nGauges;
             *gauge = root;
         });
         DamagedContentTest::Spoil("Models/sun_bear_blue",
                                   [](Object& root) { root.FindInTree("FXDummy_name")->SetName("Hat"); });
         // The count returns to zero after the start, which leaves only the gauge of the creature
         // called below.
         t.StartQuietMatch();
         *nGauges = 0;
         BattleHud::OnScreen()->OnCallbackUpdateCost(10);
         CEventManager::Instance().ExcuteEvent(CEventCardCall(1, {-3, 1, 8}));
         t.Wait(1);
         EXPECT_EQ(*nGauges, 1) << "made before its point is looked for, as a base's";
         // The reference reads as empty once its object is destroyed, while the creature itself
         // stays on the field.
         EXPECT_FALSE(*gauge);
         EXPECT_EQ(t.MyCreatures().size(), 1u);
     },
     {"find Name = FXDummy_name"}},
};

TEST_P(DamagedContentTest, IsLoggedAndTheGameGoesOn) {
    GetParam().playPast(*this);
    // Every expected text is taken out of the log first. Whatever is left is an error the case did
    // not announce, and the comparison with an empty list fails on it.
    for (const std::string& error : GetParam().errors) EXPECT_TRUE(TakeError(error)) << error;
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

// Names each test after its case instead of its index, so a single one can be picked by name.
INSTANTIATE_TEST_SUITE_P(Each, DamagedContentTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
}  // namespace wl
