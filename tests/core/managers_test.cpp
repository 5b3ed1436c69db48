/*
 * Tests the core helpers and managers one by one: texts, the match clock, layers, the card
 * inventory, the template cache and sound. Tests that look up rows load the built tables first.
 * Preferences and the clock's scale are shared state, so a test sets them before the call that
 * reads them. The inventory tests feed server answers to DataManager and read back the lists it
 * derives, and the sound tests look at which audio sources are playing in the world.
 */
#include <array>
#include <tuple>

#include "core/common/com_util.h"
#include "core/common/real_timer.h"
#include "core/player/data_manager.h"
#include "core/resources/resource_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/catalogue.h"
#include "core/tables/table_card_deck.h"
#include "engine/audio/audio.h"
#include "engine/services/prefs.h"
#include "engine/world/clock.h"
#include "net/records/account.h"
#include "net/records/shop.h"
#include "support/engine_test.h"

namespace wl {
namespace {

using Keys = std::vector<int>;
using CoreTest = EngineTest;

TEST(FormatText, ToleratesWhateverATranslatorWrites) {
    // The arguments are 7 and "b". An index without an argument, as in "{2}", becomes nothing, and
    // braces that don't hold exactly a number are copied as they stand. Doubled braces are no
    // escape: in "{{0}}" the inner part becomes 7 and the outer pair stays.
    const std::pair<const char*, const char*> cases[] = {{"{1} and {0}{0}", "b and 77"},
                                                         {"[{2}]", "[]"},
                                                         {"{ {x} {0 }{}{", "{ {x} {0 }{}{"},
                                                         {"{{0}}", "{7}"}};
    for (const auto& [format, text] : cases) EXPECT_EQ(FormatText(format, 7, "b"), text);
}

TEST_F(CoreTest, TextsFollowTheStoredLanguageOrElseTheDevice) {
    TORVA::TBL::LoadBuiltTables();
    Restart({.language = Language::Korean});
    // A stored -1 names no language, so the device's Korean applies. A stored 6 gives a blank text
    // rather than falling back to the device.
    const std::pair<int, const char*> cases[] = {{-1, "확인"}, {10, "OK"}, {6, ""}};
    EXPECT_EQ(ComUtil::GetString(62), "확인");
    for (const auto& [stored, text] : cases) {
        Prefs::SetInt("Language", stored);
        EXPECT_EQ(ComUtil::GetString(62), text);
    }

    EXPECT_EQ(ComUtil::GetString(-5), "");
    // Only the unknown key is recorded; the blank text found above is not.
    EXPECT_EQ(MissingAssets::List(), std::vector<std::string>{"string -5"});
}

// A toast of received mail has no icon beside it, so an amount says what it is an amount of.
TEST_F(CoreTest, AMailsTextNamesItsReward) {
    TORVA::TBL::LoadBuiltTables();
    const struct {
        Language language;
        const char* gold;
        const char* gems;
    } cases[] = {
        {Language::English, "Reward: 250 gold", "Reward: 250 gems"},
        {Language::Korean, "보상: 골드 250", "보상: 보석 250개"},
    };
    for (const auto& [language, gold, gems] : cases) {
        Prefs::SetInt("Language", static_cast<int>(language));
        EXPECT_EQ(ComUtil::GetMailMsg(1, 250), gold);
        EXPECT_EQ(ComUtil::GetMailMsg(2, 250), gems);
    }
    // For type 3 the second argument is a card key instead of an amount, and the card's name goes
    // into string 211.
    const int nNameKey = TORVA::TBL::table_card_deck::Data::GetItem(1004)->_name_key;
    EXPECT_EQ(ComUtil::GetMailMsg(3, 1004), ComUtil::FormatString(211, ComUtil::GetString(nNameKey)));
    // An unknown card and the types 4 and 5 all give an empty text; joining them lets one
    // comparison cover the three.
    EXPECT_EQ(ComUtil::GetMailMsg(3, 999) + ComUtil::GetMailMsg(4, 1) + ComUtil::GetMailMsg(5, 1), "");
}

TEST_F(CoreTest, NamesAndBitsByKeyStopAtTheirEnds) {
    TORVA::TBL::LoadBuiltTables();
    // Skill names run from 101 to 116, so the keys just outside on both sides give nothing.
    EXPECT_EQ(ComUtil::GetSkillName(100) + ComUtil::GetSkillName(117), "");
    EXPECT_EQ(ComUtil::GetSkillName(101) + " " + ComUtil::GetSkillName(116), "SkillShield SkillMine");
    // The neutral side has no model of its own here and gets the blue one.
    EXPECT_EQ(ComUtil::GetModelName(1001, ETeam::Red) + " " + ComUtil::GetModelName(1001, ETeam::Neutral),
              "sloth_red sloth_blue");
    EXPECT_EQ(ComUtil::GetModelName(999, ETeam::Red) + ComUtil::GetTagName(ETeam::End), "");

    // 2 has only bit 1 set. Positions wrap at 32, so 33 is read as 33 - 32 = 1 and is active too.
    EXPECT_TRUE(ComUtil::IsBitActive(2, 1) && ComUtil::IsBitActive(2, 33));
    EXPECT_FALSE(ComUtil::IsBitActive(2, 0));
    std::array<bool, 34> bits{};
    // The conversion only sets entries and never clears them: bit 0 of 2 is off, yet this entry
    // stays true. Entry 32 wraps to bit 0 and stays false, and entry 33 wraps to bit 1 and becomes
    // true.
    bits[0] = true;
    ComUtil::ConvertBitToArray(2, bits);
    EXPECT_TRUE(bits[0] && bits[1] && bits[33]);
    EXPECT_FALSE(bits[2] || bits[32]);
}

TEST_F(CoreTest, TheMatchClockKeepsRealTimeWhateverTheScale) {
    CRealTimer timer;
    RunFor(1);
    EXPECT_NEAR(timer.GetTime(), 1, 0.05);
    Clock::SetTimeScale(3);
    // From 5, two real seconds lead to 7; a timer that followed the scale of 3 would show 11. The
    // world's clock does follow it and reaches about 1 + 2 * 3 = 7.
    timer.ResetTime(5);
    RunFor(2);
    EXPECT_NEAR(timer.GetTime(), 7, 0.05);
    EXPECT_GT(Clock::Time(), 5);
}

TEST_F(CoreTest, SidesSetLayersOnTheTreeAndTheTagOnItsRoot) {
    Object& unit = World::Create("unit");
    Object& wing = unit.AddChild("wing");
    ComUtil::SetLayer(unit, ETeam::Blue, true);
    // End is no side, so this call must leave the layer and the tag as they are.
    ComUtil::SetWeaponLayer(unit, ETeam::End);
    // The child has the air layer but an empty tag, so nothing follows "BlueTeam".
    EXPECT_EQ(wing.GetLayer().Name() + " " + unit.Tag() + wing.Tag(), "BlueAir BlueTeam");
    // The neutral side uses one layer, whether or not the unit flies.
    ComUtil::SetLayer(unit, ETeam::Neutral, true);
    EXPECT_EQ(wing.GetLayer().Name(), "NeutralTeam");

    // The search passes over inactive children, so a wing that is there but switched off counts as
    // not found.
    wing.SetActive(false);
    EXPECT_FALSE(ComUtil::FindChildTransform(unit, "wing"));
    EXPECT_TRUE(TakeError("child object not found. object name =  unit, find Name = wing"));
}

TEST_F(CoreTest, TheInventoryIsWhatIsLentOrOwnedAndNotReady) {
    const auto cards = [](const Keys& keys) {
        std::vector<AccountDeckVo> list;
        for (const int key : keys) list.push_back({.deck_key = key});
        return list;
    };
    ResAccountLogin answer;
    // The inventory takes the lent cards first and then the owned ones, leaving out ready cards
    // and repeats: 102 and 201 are ready and the second 103 is a repeat, which leaves 101, 103,
    // 202.
    answer.random_decks = cards({101, 102, 103});
    answer.ready_decks = cards({102, 201});
    answer.my_decks = cards({201, 202, 103});
    DataManager& data = DataManager::Instance();
    data.InitAccount(answer);
    EXPECT_EQ(data.listInvenDeck, (Keys{101, 103, 202}));

    // The first key leaves the deck and the second takes its place, so 102, 201 becomes 102, 101.
    // The card that left joins the lent pool and goes to the end of the inventory.
    data.ChangeReadyDeck(201, 101);
    EXPECT_EQ(data.GetReadyDeckList(), (Keys{102, 101}));
    EXPECT_EQ(data.listInvenDeck, (Keys{103, 202, 201}));
    EXPECT_TRUE(data.IsRandomDeck(201) && !data.IsRandomDeck(101) && !data.IsMyDeck(101));

    // A ready card that is not in the deck changes only the pool and the inventory.
    data.ChangeReadyDeck(999, 103);
    EXPECT_EQ(data.GetReadyDeckList(), (Keys{102, 101}));
    EXPECT_TRUE(data.IsRandomDeck(999) && !data.IsRandomDeck(103));
    EXPECT_EQ(data.listInvenDeck, (Keys{202, 201, 999}));
}

TEST_F(CoreTest, ARenewalReplacesTheCollectionAndKeepsTheProfile) {
    ResAccountLogin login;
    login.nickname = "Ann";
    login.master_level = 7;
    login.league_point = 40;
    login.gold = 100;
    login.my_decks = {{.deck_key = 201}};
    DataManager& data = DataManager::Instance();
    data.InitAccount(login);

    ResRefreshAll renewal;
    renewal.gold = 5;
    renewal.refresh_date = "2026-01-02 03:04:05";
    renewal.random_decks = {{.deck_key = 104}};
    renewal.my_decks = {{.deck_key = 202}};
    // A renewal carries gold and cards but no profile, so the name, level 7 and 40 points stay.
    // The card lists are replaced, not merged, which is why 201 disappears.
    data.InitDeck(renewal);
    const CAccount& account = data.GetMyInfo();
    EXPECT_EQ(account.nNickname + " " + account.refreshTime, "Ann 2026-01-02 03:04:05");
    EXPECT_EQ(std::tuple(account.nLevel, account.point, account.gold), std::tuple(7, 40, 5));
    EXPECT_EQ(data.listInvenDeck, (Keys{104, 202}));
}

TEST_F(CoreTest, APassCoversItsLastDay) {
    const UnixTime now = Clock::Now();
    // A pass that names today is still good, with or without a time of day. Going back 25 hours
    // reaches an earlier date even late in the evening. A date without leading zeros gives no
    // pass, however far ahead it lies.
    const std::pair<std::string, bool> cases[] = {{FormatLocalDate(now), true},
                                                  {FormatLocalTime(now), true},
                                                  {FormatLocalDate(now - 25 * 3600), false},
                                                  {"9999-1-1", false}};
    for (const auto& [date, free] : cases) {
        DataManager::Instance().ads_free_date = date;
        EXPECT_EQ(DataManager::Instance().isNoAds(), free) << date;
    }
}

TEST_F(CoreTest, TemplatesAreCachedByTheirBareName) {
    using enum EResourceLoadType;
    Templates::Register("Effects/spark", [](Object&) {});
    ResourceManager& resources = ResourceManager::Instance();
    // As a Model the name is unknown. Once it has loaded as an Effect it is cached as plain
    // "spark", and the same Model request then succeeds.
    EXPECT_FALSE(resources.CreateObject(Model, "spark", {}));
    EXPECT_EQ(resources.CreateObject(Effect, "spark", kUp)->Position(), kUp);
    EXPECT_TRUE(resources.CreateObject(Model, "spark", {}));

    // The left call must fail for the right one to run at all, so the two errors below show that
    // both ran.
    EXPECT_FALSE(resources.CreateObject(Effect, "0", {}) || resources.LoadImage("none"));
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Object create Error. Path:0",
                                                      "Resoure Load Error. Type:Texture Name:none"}));

    // A UI template is cached under its value's name, and a missing one is reported on every request.
    Templates::Register("UI/HUD/HPGauge", [](Object&) {});
    const Template* gauge = resources.LoadPrefabUIHUD(EUIHUD::HPGauge);
    EXPECT_TRUE(gauge && resources.LoadPrefabUIHUD(EUIHUD::HPGauge) == gauge);
    // The HUD request above cached the template as "HPGauge", and that is how this call, of
    // another type, finds it.
    EXPECT_TRUE(resources.CreateObject(Prefabs, "HPGauge", {}));
    EXPECT_FALSE(resources.LoadPrefabUIDialog(EUIDialog::PagePrepare) || resources.LoadImage("none") ||
                 resources.LoadPrefabUIDialog(EUIDialog::PagePrepare));
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Resource Load Error. Path:UI/Dialog/PagePrepare",
                                                      "Resoure Load Error. Type:Texture Name:none",
                                                      "Resource Load Error. Path:UI/Dialog/PagePrepare"}));
    // The name is cut at its first dot, so "a.b.c" gives "a", and a name without a dot is
    // unchanged.
    EXPECT_EQ(ResourceManager::RemoveExt("table_string.tbl") + ResourceManager::RemoveExt("a.b.c") +
                  ResourceManager::RemoveExt("plain"),
              "table_stringaplain");
}

class SoundTest : public EngineTest {
protected:
    SoundManager& Start() {
        // A restart makes a new world, so the listener has to be set again, and Start() is called
        // again after it.
        SoundManager::Instance().SetListnerTransform(World::Create("camera"));
        return SoundManager::Instance();
    }
    static std::string Playing() {
        std::string names;
        // A source whose clip has ended still exists, so only those that are playing count.
        for (const auto& source : World::FindComponents<AudioSource>()) {
            if (source->IsPlaying()) names += source->Clip()->Name() + " ";
        }
        return names;
    }
};

TEST_F(SoundTest, InterruptedMusicResumes) {
    SoundManager& sound = Start();
    sound.PlayBGM(ESoundID::bgm_lobby, true, false);
    // The battle music interrupts the lobby music, and StopBGM(true) goes back to it.
    sound.PlayBGM(ESoundID::bgm_battle, true, true);
    EXPECT_EQ(Playing(), "bgm_battle ");
    sound.StopBGM(true);
    // Volumes are capped, so 1.5 is applied as 1.
    sound.SetBgmVolume(1.5f);
    EXPECT_EQ(Playing(), "bgm_lobby ");
    EXPECT_EQ(World::FindComponent<AudioSource>()->Volume(), 1);

    // This time there is no earlier track to go back to: the manager asks for a clip called NONE,
    // reports the error and stays silent.
    sound.StopBGM(true);
    EXPECT_TRUE(TakeError("Load AudioClip is null.. ClipName:NONE"));
    EXPECT_EQ(Playing(), "");
}

TEST_F(SoundTest, AnEffectKeepsTheVolumeItStartedWithAndFollowsItsTarget) {
    Templates::Register("Prefabs/PrefAudioSource", [](Object& root) { root.Add<AudioSource>(); });
    SoundManager& sound = Start();
    Object& unit = World::Create("unit");
    unit.SetPosition({3, 0, 0});
    sound.MakeSFX("ui_click", &unit);
    const Ref<AudioSource> first = unit.GetInTree<AudioSource>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Obj().Position(), unit.Position());

    // The new volume counts for effects started from here on; the one already playing keeps its 1.
    sound.SetSfxVolume(0.3f);
    sound.MakeSFX_Position("ui_click", {0, 0, 5});
    unit.SetPosition({-3, 0, 0});
    EXPECT_EQ(first->Volume(), 1);
    EXPECT_EQ(first->Obj().Position(), unit.Position());
    EXPECT_EQ(Playing(), "ui_click ui_click ");
    for (const auto& source : World::FindComponents<AudioSource>()) {
        if (source != first && source->IsPlaying()) {
            EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
        }
    }
}

TEST_F(SoundTest, AnEffectLastsOneClipAndThePreferenceSilencesAll) {
    Start().MakeSFX("ui_click", nullptr, true);
    // Music ids make no effect, so this call adds nothing to what is playing.
    SoundManager::Instance().MakeSFX(ESoundID::bgm_lobby);
    // Counted while the effect plays. A second later exactly one object fewer shows that the
    // effect removed its own.
    const int objects = World::ObjectCount();
    EXPECT_EQ(Playing(), "ui_click ");
    RunFor(1);
    EXPECT_EQ(World::ObjectCount(), objects - 1);

    // The setting is stored before the restart, so the new sound manager starts with it, and it
    // silences music and interface sounds alike.
    Prefs::SetInt("Sound", 0);
    Restart();
    Start().PlayBGM(ESoundID::bgm_lobby);
    PlayUiSound(ESoundID::ui_click);
    EXPECT_EQ(Playing(), "");
}

}  // namespace
}  // namespace wl
