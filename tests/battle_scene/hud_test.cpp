/*
 * Checks what the battle page displays around the hand: the clock, the emoticons, the layout at
 * several screen sizes and the mission and tutorial variants. Each test begins in a quiet match
 * and then sets the state it needs directly, such as the play time, the deck, the screen size or
 * the open page. It then reads texts and sprites back from the widgets on screen. Pages and
 * layouts take time to settle, so the waits after opening or resizing belong to the checks.
 */
#include "battle/entity/summoner_controller.h"
#include "battle_scene/match_test.h"
#include "battle_scene/placement/input_to_event.h"
#include "core/framework/scene_base.h"
#include "core/player/ingame_state.h"
#include "core/ui/ui_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"

namespace wl {
namespace {

class HudTest : public MatchTest {
protected:
    HudTest() { StartQuietMatch(); }
};

// The clock shows 300 seconds minus the play time, rounded down, while the numeral of the last ten
// seconds rounds up. At 299.2 there are 0.8 seconds left, so the clock reads 00:00 and the numeral
// 01. At 302 the remainder is negative and both stay at zero.
TEST_F(HudTest, TheClockCountsDownAndStaysAtZero) {
    const struct {
        float playTime;
        const char* clock;
        const char* numeral;
    } cases[] = {{0.5f, "04:59", ""},
                 {285.5f, "00:14", ""},
                 {290, "00:10", "Count_10"},
                 {299.2f, "00:00", "Count_01"},
                 {302, "00:00", "Count_00"}};
    // A reference to the live state, so each write below is what the clock reads. DisplayPlayTime
    // then redraws at once, with no frame in which time could move on.
    IngameState& state = *World::FindComponent<SceneBase>()->GetGameState();
    for (const auto& at : cases) {
        state.fPlayTime = at.playTime;
        Hud().DisplayPlayTime();
        EXPECT_EQ(Text("m_txtPlayTime"), at.clock);
        // A hidden numeral is read as the empty string, which is what the rows above 10 seconds
        // expect.
        EXPECT_EQ(Sees("m_sprCountdown") ? Find("m_sprCountdown").sprite : "", at.numeral);
    }
}

TEST_F(HudTest, AnEmoticonClosesTheDeskAndReplacesTheLastOne) {
    Wait(0.3);
    Tap("OnClickEmoticon", 0);
    EXPECT_EQ(Find("m_goplayEmoticon/Blue/sprIcon").sprite, "Emoticon_5001_S_1");
    // The picture is animated: 0.6 seconds later the same emoticon shows its second sprite.
    Wait(0.6);
    EXPECT_EQ(Find("m_goplayEmoticon/Blue/sprIcon").sprite, "Emoticon_5001_S_2");
    EXPECT_FALSE(Sees("OnClickEmoticon"));

    Tap("OnClickToggle");
    Wait(0.3);
    // The fifth entry is a text, so the picture of the first emoticon has to disappear when it
    // takes over. The desk closed after the first choice, hence the toggle before this tap.
    Tap("OnClickEmoticon", 4);
    EXPECT_EQ(Text("m_goplayEmoticon/Blue/lbText"), "Good luck!");
    EXPECT_FALSE(Sees("m_goplayEmoticon/sprIcon"));
    Wait(3);
    EXPECT_FALSE(Sees("m_goplayEmoticon"));
}

// Taps reach the ground through any widget, so a button over it would also play the picked card.
TEST_F(HudTest, NoButtonLiesOverTheGround) {
    // Six cards fill the hand, so the layout is tested at its widest; opening the page again makes
    // it take the new deck.
    DataManager::Instance().m_MyInfo.ready_decks.assign(6, {.deck_key = 1002});
    Hud().Open();
    const Ref<InputToEvent> input = World::FindComponent<InputToEvent>();
    // The three sizes run from a long phone screen to 4:3, since widgets that clear the field at
    // one ratio may cover it at another.
    for (const auto& [width, height] : {std::pair(1280, 720), {2340, 1080}, {1024, 768}}) {
        Screen::SetSize(width, height);
        Wait(0.4);
        PickCard(*this, 3);
        for (const Ui::ShownWidget& widget : Ui::ShownWidgets()) {
            // Widgets without a hit area take no taps, so they may overlap the ground.
            if (!widget.object->Get<HitArea>()) continue;
            const Vec4& r = widget.rect;
            // The rectangle is x, y, width, height. The points are both ends of one horizontal
            // edge and the middle of the opposite one, and a ray through any of them must miss the
            // ground.
            for (const Vec2& corner :
                 {Vec2(r.x, r.y), Vec2(r.x + r.z, r.y), Vec2(r.x + r.z / 2, r.y + r.w)}) {
                EXPECT_FALSE(input->RaycastObject(corner)) << widget.path << " at " << width;
            }
        }
        const Vec2 corner = Project({-6, 1, 12});
        EXPECT_GT(corner.x, 0) << "the field is cut off at " << width;
    }
}

TEST_F(HudTest, TheMissionAndTutorialPagesDifferOnlyAsTheyShould) {
    UIManager::Instance().OpenStackPage(EUIDialog::UIBattleMainMission);
    Wait(0.3);
    EXPECT_EQ(FindAll("UIBattleMainMission/OnClickLevelUp").size(), 4);
    EXPECT_FALSE(Sees("lbNickname") || Sees("OnClickToggle"));

    // The player's record is emptied, so the cards, the six level buttons and the name that the
    // tutorial shows cannot come from it.
    DataManager::Instance().m_MyInfo = {};
    UIManager::Instance().OpenStackPage(EUIDialog::UIBattleMainTuto);
    Wait(0.3);
    EXPECT_EQ(Find(CardPart(2, "sprIcon")).sprite, "Card_101");
    EXPECT_EQ(FindAll("OnClickLevelUp").size(), 6);
    EXPECT_EQ(Text("Blue/lbNickname"), "Mine");
    EXPECT_EQ(FindAll("BattleEmoticonSlot/Desk/sprIcon").size(), 4);

    // Shown at the end of the frame, before it is drawn.
    EntityManager::Instance().MyController->PlayEmoticon(5002);
    Wait(0.05);
    EXPECT_TRUE(Sees("UIBattleMainTuto/m_goplayEmoticon"));
}

}  // namespace
}  // namespace wl
