/*
 * Drives the account pages and the smaller lobby widgets as a player would, then compares what the
 * screen shows with what was stored or handed in. AccountPages signs in as Ann and works through
 * buttons and typed text, with a wait after each press so that the server's answer can arrive.
 * LobbyPieces loads a test scene instead and adds templates to its popup layer. The last tests
 * look for assets and templates that cannot be found.
 */
#include <set>

#include "core/common/com_util.h"
#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui.h"
#include "lobby/standalone/animations.h"
#include "lobby/standalone/player_widgets.h"
#include "net/api/match.h"
#include "net/client/client_manager.h"
#include "server/store/rows.h"
#include "support/game_test.h"
#include "support/sign_in.h"
#include "support/test_player.h"

namespace wl {
namespace {

class AccountPages : public GameTest {
protected:
    AccountPages() { SignIn(*this, "Ann"); }

    void Open(EUIDialog ePage) {
        UIManager::Instance().IsOpenEscapePopup();
        UIManager::Instance().OpenStackPage(ePage);
        Wait(0.5);
    }
    // The index, counted from 0, picks one of several buttons that share a name.
    void Press(std::string_view button, std::size_t index = 0) {
        Tap(button, index);
        Wait(0.5);
    }
    // Adds to what the field already holds. In the name test the calls build up Bob, Bobc, Bobcat
    // and Bobcats.
    void Type(const std::string& text) {
        Tap("inputNickname");
        Do("type " + text);
    }
    // Asks the server's store and not the client, so it proves that the choice was really saved.
    int StoredCharacter() {
        return m_server.StoredAccount(DataManager::Instance().GetMyInfo().nSID).character;
    }
};

TEST_F(AccountPages, TheProfileIsMadeOnlyWithANameThatIsStillFree) {
    // The two players exist to occupy their names. Bobc, which lies between them, stays free.
    TestPlayer other(m_server.Port(), "Bob");
    TestPlayer another(m_server.Port(), "Bobcat");
    Open(EUIDialog::PageSetNickName);
    Shot("nickname_page");
    Press("onClickSetAccount");
    EXPECT_TRUE(Logged("닉네임 체크를 해주세요."));

    Type("Bob");
    Press("onClickNickNameCheck");
    EXPECT_EQ(Text("buttonLabel"), "실패");
    Type("c");
    Press("onClickNickNameCheck");
    EXPECT_EQ(Text("buttonLabel"), "재확인");

    Type("at");
    Press("onClickSetAccount");
    EXPECT_EQ(Text("buttonLabel"), "실패") << "the name was changed into a taken one after its check";

    Type("s");
    Press("onClickNickNameCheck");
    // Two choices in a row: the later one has to replace the first, and 3 is what gets stored.
    Press("onClickcharacter1");
    Press("onClickcharacter3");
    Shot("nickname_page_filled");
    Press("onClickSetAccount");
    EXPECT_FALSE(Sees("PageSetNickName"));
    EXPECT_EQ(StoredCharacter(), 3);
}

TEST_F(AccountPages, ChoosingASummonerStoresHimAndOpensTheLoadingPage) {
    Open(EUIDialog::PageSetCharacter);
    Shot("character_page");
    // Index 1 is the second button, which belongs to character 2, as characters count from 1.
    Press("OnclickUpdateMasterCharacter", 1);
    Press("PopupMessage/OnClickOK");
    EXPECT_EQ(StoredCharacter(), 2);
    EXPECT_EQ(UIManager::Instance().GetCurPage(), EUIDialog::PageLoding);
}

class LobbyPieces : public GameTest {
protected:
    LobbyPieces() {
        Load("TestUI");
        Wait(0.1);
    }
    static Object& Show(std::string_view path, const Vec3& at = {}) {
        return *Instantiate(path, {.position = at, .parent = World::Find("Popup")});
    }
};

TEST_F(LobbyPieces, ThePictureWigglesAndComesBackEvenWhenRestarted) {
    EXPECT_EQ(Text("mLabel"), "AAAA");
    EXPECT_EQ(Text("parentObject/Title"), "바뀐 텍스트를 보세요.");
    Shot("test_ui");
    Object& picture = *World::Find("WaveTexture");
    // A rest angle other than 0 shows whether the picture returns to where it was or merely to
    // upright.
    picture.SetLocalRotation(Euler(0, 0, 5));
    Tap("Wave");
    Wait(0.2);
    // Tapped again in mid-swing. If the restart took the angle of that moment for its rest, the
    // end would not be at 5.
    Tap("Wave");

    std::set<int> angles;
    // As many frames as the game runs in a second, so the set catches the swing at both of its
    // ends, rounded to whole degrees.
    for (int frame = 0; frame < m_fps; ++frame) {
        Step();
        angles.insert(std::lround(tweened::Rotation::Get(picture).z));
    }
    EXPECT_EQ(*angles.begin(), -17);
    EXPECT_EQ(*angles.rbegin(), 17);
    Wait(0.5);
    EXPECT_NEAR(tweened::Rotation::Get(picture).z, 5, 0.01);
}

TEST_F(LobbyPieces, TheBackdropDriftsBetweenAllFourSidesOfItsBound) {
    TileBGAni& drift = *World::FindComponent<TileBGAni>();
    // Fast enough to reach many targets within the 100 frames watched.
    drift.m_Speed = 2000;
    // Left, top, width and height: x runs from -10 to -10 + 100 = 90 and y from 20 to 20 + 50 =
    // 70.
    drift.m_Bound = {-10, 20, 100, 50};
    Wait(0.5);
    std::set<float> sides;
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        const Vec3 target = drift.m_Target;
        ASSERT_TRUE(target.x >= -10 && target.x <= 90 && target.y >= 20 && target.y <= 70);
        // Notes x for a target on the left or right side and y otherwise. A target inside the
        // bound would add a fifth value, and a side left out would leave fewer than four.
        sides.insert(target.x == -10 || target.x == 90 ? target.x : target.y);
    }
    EXPECT_EQ(sides, (std::set<float>{-10, 20, 70, 90}));
}

TEST_F(LobbyPieces, TheTopBarAndPlayerCardsShowTheirAccounts) {
    // Hides the scene's own panel and picture, so that they do not cover the widgets in the
    // screenshot.
    World::Find("Panel")->SetActive(false);
    World::Find("WaveTexture")->SetActive(false);
    CAccount me;
    me.nNickname = "Ann";
    me.nLevel = 2;
    me.nExp = 30;
    CResInGameOtherAccount other;
    other.data.nickname = "Bob";
    other.data.master_level = 7;
    other.data.decks = {1002, 1003};
    Show("UI/Component/UITopInfo", {0, 440, 0}).Get<UITopInfo>()->Init(me);
    Show("UI/Component/UIMatchCharacter", {-400, -60, 0})
        .Get<UIMatchCharacter>()
        ->GetHomeUser(me, {1001, 1004, 1005, 1013, 1014, 104});
    Show("UI/Component/UIMatchCharacter", {400, -60, 0}).Get<UIMatchCharacter>()->GetAwayUser(other);
    Wait(0.1);
    Shot("player_widgets");

    const int needed = TORVA::TBL::table_account::Data::GetItem(2)->_levelup_exp;
    EXPECT_EQ(Text("progressText"), "30/" + std::to_string(needed));
    EXPECT_FLOAT_EQ(Find("expProgressBar").value, 30.f / needed);
    // Index 0 is the home card and 1 the away card. A deck's first key shows in unit2: 1014, the
    // fifth at home, is in unit6, and 1003, the second away, in unit3.
    EXPECT_EQ(Find("unit6").sprite, "Card_1014");
    EXPECT_EQ(Find("unit3", 1).sprite, "Card_1003");
    EXPECT_EQ(Find("titleBg", 1).sprite, "M_Nick_Bg_Blue");
    EXPECT_EQ(Find("UIMatchCharacter/level", 1).text, "7");
    EXPECT_TRUE(Missing().empty());
}

TEST_F(LobbyPieces, ThePanelsThatNothingLoadsHaveAllTheirAssets) {
    for (const std::string name : {"Panel_Matching", "Panel_NickName"}) {
        // Removal is due after 0.3 s. The panel is checked and pictured at 0.2 s and gone by 0.4
        // s, before the next one is shown.
        Show("UI/" + name).Destroy(0.3f);
        Wait(0.2);
        EXPECT_TRUE(Sees(name));
        Shot(name);
        Wait(0.2);
    }
    EXPECT_TRUE(Missing().empty());
}

TEST_F(LobbyPieces, EveryDialogRowAndGaugeHasATemplate) {
    // The deck page is a part of the main page, and the other two name no class.
    const std::set<std::string> without{"PageLobby", "PagePrepare", "End"};
    // Builds each template's path from the name of the enum value, so a new value without a
    // template is noticed here. EXPECT lets one run list all that lack one.
    const auto expectAll = [&](const std::string& folder, const auto& values) {
        for (const auto value : values) {
            if (without.contains(EnumName(value))) continue;
            EXPECT_TRUE(Templates::Find(folder + EnumName(value))) << EnumName(value);
        }
    };
    expectAll("UI/Dialog/", ComUtil::GetEnumValues<EUIDialog>());
    expectAll("UI/Component/", ComUtil::GetEnumValues<EUIComponent>());
    expectAll("UI/HUD/", ComUtil::GetEnumValues<EUIHUD>());
}

}  // namespace
}  // namespace wl
