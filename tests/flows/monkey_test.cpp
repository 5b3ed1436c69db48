// A monkey at the whole game: seeded taps, drags, typing and back keys, in the lobby and in every battle
// that they happen to start. Any error in the log fails it, and a hang runs into the test's time limit.
// Every so often it must find its way back to the deck page, which must then show what the server has kept.
//
// The long runs need WILDLANES_SOAK=1.

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <random>

#include <fmt/core.h>

#include "core/player/data_manager.h"
#include "engine/services/adverts.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/ui.h"
#include "engine/world/clock.h"
#include "lobby/deck/page_lobby.h"
#include "net/records/friends.h"
#include "server/store/rows.h"
#include "support/game_test.h"
#include "support/sign_in.h"
#include "support/soak.h"
#include "support/test_player.h"

namespace wl {
namespace {

constexpr Vec2 kWindow{1280, 720};

/// These end a scene. Pressed as often as the others, they would keep the monkey from seeing much of any.
constexpr std::array<std::string_view, 5> kSeldom{"OnClickLanguage", "OnClickMatchCancle", "OnClickSkip",
                                                  "OnClickGoogle", "OnClickTuto"};
/// What a player who has had enough would press, the likeliest first.
constexpr std::array<std::string_view, 7> kWaysOut{"OnClickGoLobby", "OnClickMatchCancle", "OnClickSkip",
                                                   "CloseLobbyInfo", "OnClickGuestLogin",  "OnClickOk",
                                                   "OnClickLobby"};
constexpr std::array kWords{
    "Rival", "Ann",         "a",         " ",  "{0}{",
    "%s%n",  "' OR 1=1 --", "숲속의 곰", "😀é", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// The places of the buttons that a tap would reach, by name.
using Buttons = std::map<std::string, std::vector<Vec2>, std::less<>>;

Buttons ReachableButtons() {
    Buttons buttons;
    for (const Ui::ShownWidget& widget : Ui::ShownWidgets()) {
        if (!widget.object->Get<HitArea>()) continue;
        const Vec2 center(widget.rect.x + widget.rect.z / 2, widget.rect.y + widget.rect.w / 2);
        if (Ui::ObjectAt(center) == widget.object) buttons[widget.object->Name()].push_back(center);
    }
    return buttons;
}

class Monkey : public GameTest {
protected:
    void Run(unsigned seed, int actions) {
        m_chance.seed(seed);
        m_actionsLeft = actions;
        Populate();
        StartAgain();
        while (m_actionsLeft > 0 && !HasFailure()) {
            ASSERT_TRUE(FindTheWayHome()) << Trail();
            Romp();
            ASSERT_TRUE(FindTheWayHome()) << Trail();
            ExpectWhatTheServerKept();
            if (Below(3) == 0) RompThroughAnOutage();
        }
        EXPECT_FALSE(HasFailure()) << Trail();
        for (const auto& [scene, count] : m_actionsIn) fmt::print("{} actions in {}\n", count, scene);
    }

private:
    static bool IsInBattle() { return Scenes::Current().starts_with("Game_"); }

    /// Every other romp sees its last battle through, result page and all.
    void Romp() {
        const bool bSeesItThrough = Below(2) == 0;
        for (int left = 50 + Below(150); m_actionsLeft > 0 && (left > 0 || (bSeesItThrough && IsInBattle()));
             --left) {
            Act();
            ASSERT_EQ(TakeErrors(), std::vector<std::string>{});
        }
    }

    /// Whatever is tried meanwhile, its blind must lift by itself.
    void RompThroughAnOutage() {
        Note("the server stops");
        m_server.Stop();
        for (int left = 40; left > 0 && m_actionsLeft > 0; --left) {
            Act();
            WaitUntil([this] { return !Sees("ConnectBlind") && !Sees("PopupNetworkLoding"); }, 120,
                      "the blind to lift");
        }
        Note("the server starts");
        m_server.Start();
        ASSERT_TRUE(FindTheWayHome());
        TakeError("Download Error");
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
        StartAgain();  // The server has missed any swaps.
    }

    /// Money to spend, people to rank and to befriend, and a level that the next match completes.
    void Populate() {
        SignIn(*this, "Ann");
        const std::int64_t sid = DataManager::Instance().m_MyInfo.nSID;
        for (int i = 0; i < 8; ++i) {
            const TestPlayer rival(m_server.Port(), fmt::format("Rival{}", i));
            m_server.EditAccount(rival.Sid(), [i](server::Account& account) { account.points = 100 * i; });
            if (i % 2 == 0) rival.Send(api::FriendRequest{.friend_account_sid = sid});
        }
        m_server.EditAccount(sid, [](server::Account& account) {
            account.gold = 5000;
            account.gem = 500;
            account.exp = 45;
        });
    }

    void StartAgain() {
        Note("the game starts");
        RestartGame({.seed = m_chance()});
        Adverts::SetAvailable(true);
        Load("Loding");
    }

    int Below(std::size_t limit) { return static_cast<int>(m_chance() % limit); }
    template <class List>
    const auto& AnyOf(const List& list) {
        return *std::next(list.begin(), Below(list.size()));
    }
    Vec2 Anywhere() { return Vec2{Below(1001), Below(1001)} * kWindow / 1000.f; }

    /// Picks among the names first, and of three the least worn, so that rare buttons get their share.
    std::pair<std::string, Vec2> AnyButton() {
        const Buttons buttons = ReachableButtons();
        if (buttons.empty()) return {"", Anywhere()};
        const auto& [name, places] =
            *std::ranges::min({&AnyOf(buttons), &AnyOf(buttons), &AnyOf(buttons)}, {},
                              [this](const auto* button) { return m_picks[button->first]; });
        ++m_picks[name];
        if (std::ranges::count(kSeldom, name) > 0 && Below(5) > 0) return {"", Anywhere()};
        return {name, AnyOf(places)};
    }

    void Act() {
        --m_actionsLeft;
        ++m_actionsIn[Scenes::Current()];
        const int kind = Below(100);
        if (kind < 60) {
            const auto [name, place] = AnyButton();
            TapOn(name, place);
        } else if (kind < 78) {
            TapOn("", Anywhere());
        } else if (kind < 91) {
            const Vec2 from = Below(2) == 0 ? AnyButton().second : Anywhere();
            const Vec2 to = Anywhere();
            Note(fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
            Drag(from, to);
        } else {
            Command(kind < 96 ? fmt::format("type {}", AnyOf(kWords)) : "back");
        }
        // Mostly faster than anything slides or flies, but a battle needs time to get anywhere.
        if (Below(3) == 0) Command(fmt::format("wait {}", (1 + Below(IsInBattle() ? 40 : 8)) / 10.0));
        if (Application::IsQuitting()) StartAgain();
    }

    bool FindTheWayHome() {
        constexpr double kLongestMatch = 360;
        const double deadline = Clock::RealTime() + kLongestMatch;
        while (Clock::RealTime() < deadline) {
            Wait(1);
            const Buttons buttons = ReachableButtons();
            if (buttons.contains("OnClickReadyMatch") && !Sees("TutorialPanel")) return true;
            StepHomeward(buttons);
        }
        Shot("monkey_stuck");
        return false;
    }

    void StepHomeward(const Buttons& buttons) {
        for (const std::string_view name : kWaysOut) {
            if (const auto found = buttons.find(name); found != buttons.end()) {
                return TapOn(found->first, found->second.front());
            }
        }
        // In the lobby an OK may be the one that quits.
        if (Scenes::Current() == "Lobby") return Command("back");
        if (const auto field = buttons.find("nickname"); field != buttons.end()) {
            TapOn(field->first, field->second.front());
            Command(fmt::format("type M{}", Below(1000)));
        }
        if (const auto ok = buttons.find("OnClickOK"); ok != buttons.end())
            TapOn(ok->first, ok->second.front());
    }

    void ExpectWhatTheServerKept() {
        Wait(1.5);  // The balances count up.
        const server::Account stored = m_server.StoredAccount(DataManager::Instance().m_MyInfo.nSID);
        const auto keysOf = [](const auto& slots) {
            std::vector<int> keys;
            for (const auto& slot : slots) keys.push_back(slot->m_Key);
            return keys;
        };
        const PageLobby& editor = *World::FindComponent<PageLobby>();
        EXPECT_EQ(keysOf(editor.m_Deck), stored.ready_cards);
        EXPECT_EQ(keysOf(editor.m_Emot), stored.ready_emoticons);
        for (const auto& slot :
             editor.m_Grid->Obj().GetAllInTree<UILobbyInvenSlot>(Search::IncludeInactive)) {
            if (slot->m_CardType == CardType::Mine) continue;
            const bool bLent = std::ranges::count(stored.pool_cards, slot->m_Key) > 0;
            EXPECT_EQ(slot->m_CardType == CardType::Available, bLent) << slot->m_Key;
        }
        EXPECT_EQ(Text("TopBar/m_Gold"), std::to_string(stored.gold));
        EXPECT_EQ(Text("TopBar/m_Gem"), std::to_string(stored.gem));
        EXPECT_EQ(Text("TopBar/m_Level"), fmt::format("Lv.{}", stored.level));
        EXPECT_EQ(Clock::TimeScale(), 1);
        EXPECT_EQ(Missing(), std::vector<std::string>{});
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
    }

    void TapOn(const std::string& name, const Vec2& place) {
        Note(fmt::format("tap {} {} {}", place.x, place.y, name));
        TapAt(place);
    }
    void Command(const std::string& command) {
        Note(command);
        Do(command);
    }
    void Note(const std::string& action) {
        constexpr std::size_t kRemembered = 60;
        m_trail.push_back(fmt::format("{:.2f} s, {}: {}\n", Clock::RealTime(), Scenes::Current(), action));
        if (m_trail.size() > kRemembered) m_trail.pop_front();
    }
    std::string Trail() const {
        std::string text = "The last actions:\n";
        for (const std::string& line : m_trail) text += line;
        return text;
    }

    std::mt19937 m_chance;
    int m_actionsLeft = 0;
    std::deque<std::string> m_trail;
    std::map<std::string, int> m_picks;
    std::map<std::string, int> m_actionsIn;
};

TEST_F(Monkey, AShortRompBreaksNothing) { Run(0, 300); }

class MonkeySoak : public Monkey, public testing::WithParamInterface<int> {};

TEST_P(MonkeySoak, AThousandActionsBreakNothing) {
    WL_ONLY_WHEN_SOAKING();
    Run(1 + GetParam(), 1000);
}
INSTANTIATE_TEST_SUITE_P(, MonkeySoak, testing::Range(0, 20));

}  // namespace
}  // namespace wl
