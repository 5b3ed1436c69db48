/*
 * Plays a match on one client while a scripted RoomPeer speaks for the other side through the
 * relay. With StartAgainstGuest the client is the master and plays Blue, so the peer's calls are
 * requests that it judges; with StartAgainstHost the peer is the master and the client, playing
 * Red, replays what it is told. Calls are addressed by view id and method name and are handled as
 * frames run, so the tests step or run the clock before they look at the creatures, the log, the
 * events heard or the calls that the peer received.
 */
#include <gmock/gmock.h>

#include "battle/entity/base_tower_controller.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/hud/battle_hud.h"
#include "content/scenes/battlefield/layout.h"
#include "core/common/com_util.h"
#include "core/events/events.h"
#include "core/ui/ui_manager.h"
#include "engine/room/wire_values.h"
#include "engine/ui/sprite.h"
#include "support/battle_keys.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using namespace keys;
using testing::Contains;
using Points = std::vector<Vec3>;

// Two units nearer the middle than kHome. It serves for units and waves that the master places and
// for plays that are refused anyway; a guest's play that has to be accepted uses kHome.
constexpr Vec3 kSpot{3, 1, -6};
constexpr Vec3 kHome{3, 1, -8};  ///< Where Red may always place units.

class Channel : public BattleTest {
protected:
    // Creates a unit the way a master does: the model's path comes from key and team, and the data
    // are key, team and level in that order. The step lets the creation arrive, without which the
    // lookup by view id would come too early.
    Ref<EntityController> Receive(RoomPeer& host, ETeam team, int key, const Vec3& at, int level = 0) {
        const int view =
            host.CreateRoomObject("Models/" + ComUtil::GetModelName(key, team), at, {key, team, level});
        Step();
        return Entities().FindController(view);
    }
    // The hit is sent to the victim's own view and on behalf of the opposing side, since a hit
    // from the victim's own side does nothing.
    static void SendHit(RoomPeer& peer, const EntityController& victim, int damage) {
        peer.Call(victim.ViewID, "RpcHitted",
                  {OpponentOf(victim.TeamType), UnitAttackType::Near, damage, 0, ""});
    }
    // The popup counts as shown while an object of that name exists in the world.
    static bool IsWaitShown() { return World::Find("ConnectBlind"); }
};

TEST_F(Channel, GroupsComeInFormationAndWavesAlternate) {
    StartBattle();
    Play(kBlue, kPangolins, 2, 6);
    // Played at (2, 6), Blue's group has one member a unit ahead, toward Red's half, and two 0.4
    // behind, 0.8 to either side. The comparison goes by index, so the order of creation counts
    // too.
    const Vec3 kPlaces[] = {{2, 1, 5}, {1.2f, 1, 6.4f}, {2.8f, 1, 6.4f}};
    ASSERT_EQ(Creatures(kBlue).size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_LT(Distance(Creatures(kBlue)[i]->GetPosition(), kPlaces[i]), 0.1f);

    // An unknown key and a minion's key are both refused as cards. The key list below would show
    // an extra entry if either had put something on the field.
    EXPECT_FALSE(Play(kRed, 999, 0, -6));
    EXPECT_FALSE(Play(kRed, kSquirrel, 0, -6));
    // Waves of one, two and three minions make six in all. The kind changes with the wave and not
    // with the minion: one squirrel, two frogs, three squirrels. Alternating by minion would give
    // squirrel, frog, squirrel and so on.
    for (int wave = 1; wave <= 3; ++wave) Summoner(kRed).SpawnMinion(2, 0, Points(wave, kSpot));
    Step();
    std::vector<int> keys;
    for (const auto& minion : Creatures(kRed)) keys.push_back(minion->m_nTableKey);
    EXPECT_EQ(keys, (std::vector{kSquirrel, kFrog, kFrog, kSquirrel, kSquirrel, kSquirrel}));
}

TEST_F(Channel, FliersPlayedInACornerAllAppearOnTheField) {
    StartBattle();
    // The point is 0.2 from both edges, less than the 0.8 by which the group in the test above
    // spreads sideways. All three bees must still end up within the field, and at ground height
    // although they fly.
    Play(kBlue, kBees, Field::kHalfWidth - 0.2f, Field::kHalfLength - 0.2f);
    ASSERT_EQ(Creatures(kBlue).size(), 3u);
    for (const auto& bee : Creatures(kBlue)) {
        EXPECT_LE(bee->GetPosition().x, Field::kHalfWidth);
        EXPECT_LE(bee->GetPosition().z, Field::kHalfLength);
        EXPECT_EQ(bee->GetPosition().y, Field::kGroundY);
    }
}

TEST_F(Channel, TheMasterCarriesOutAGuestsPlaysAndTellsItEverything) {
    RoomPeer& guest = StartAgainstGuest();
    EXPECT_TRUE(m_arena->m_state.bChkTolvan);
    EXPECT_THAT(guest.TakeCallNames(), Contains("RpcGameInfo"));
    EXPECT_EQ(Entities().GetNextMaster(), guest.Player());

    // Two levels take all six points to begin with, and the play waits for the next one.
    const int own = Summoner(kRed).ViewID;
    // The levels are asked for one by one because a level-up is taken only if it is the card's
    // next one. The play further down must then name level 2, the level that the master's hand
    // holds.
    guest.Call(own, "RpcUpgradeUnit", {kRed, kFox, 1});
    guest.Call(own, "RpcUpgradeUnit", {kRed, kFox, 2});
    // A point takes three seconds to come, so 3.1 s bring the first one after the two levels.
    RunFor(3.1);
    guest.Call(own, "RpcSpawnCard", {kRed, kFox, 2, kHome});
    // Long enough for the fox to walk, meet something and fight, so that the guest's inbox holds
    // the calls for movement as well as those for attacks.
    RunFor(8);
    ASSERT_EQ(Creatures(kRed).size(), 1u);
    EXPECT_EQ(Creatures(kRed)[0]->m_nLevel, 2);
    EXPECT_THAT(guest.TakeCallNames(), testing::IsSupersetOf({"RpcHeartBeat", "RpcTrace", "RpcTransition",
                                                              "RpcTraceEnd", "RpcAttackStart", "RpcHitted"}));
}

TEST_F(Channel, AGuestCanNeitherActAsTheMasterNorForTheOtherSide) {
    RoomPeer& guest = StartAgainstGuest();
    Heard<CEventFinishGame> results;
    // The only creature on the field, which is why the counts below must stay at one. It also
    // serves as the target of the first three calls.
    const auto sloth = SpawnDummy(kBlue, kSloth, 3, 6);
    const int own = Summoner(kRed).ViewID;
    const int other = Summoner(kBlue).ViewID;
    // The first five calls are the master's alone. Then comes one to Blue's summoner, two through
    // the guest's own summoner but on Blue's behalf, and four for Red with unfit arguments: level
    // -1, a point that is not a number, no point at all, and a wave with four starts.
    const std::tuple<int, const char*, NetValues> kCalls[] = {
        {sloth->ViewID, "RpcHitted", {kRed, UnitAttackType::Near, 50, 0, ""}},
        {sloth->ViewID, "RpcCondition", {kRed, ECondition::Stun, 9.f, 0.f, 0.f, true, "", false}},
        {sloth->ViewID, "RpcActiveSkill", {}},
        {Field().towerTop->ViewID, "RpcChangeTower", {kRed}},
        {own, "RpcFinishGame", {kRed, kRed, kRed, kRed}},
        {other, "RpcSpawnCard", {kBlue, kFox, 0, kSpot}},
        {own, "RpcSpawnCard", {kBlue, kFox, 0, kSpot}},
        {own, "RpcUpgradeUnit", {kBlue, kSloth, 1}},
        {own, "RpcSpawnCard", {kRed, kFox, -1, kSpot}},
        {own, "RpcSpawnCard", {kRed, kFox, 0, Vec3(NAN)}},
        {own, "RpcSpawnCard", {kRed, kFox, 0}},
        {own, "RpcSpawnMinion", {kRed, 2, 0, Points(4, kSpot)}},
    };
    // One call for each step, so that a creature that appears can be put down to the call named in
    // the trace.
    for (const auto& [view, name, arguments] : kCalls) {
        guest.Call(view, name, arguments);
        Step();
        SCOPED_TRACE(name);
        EXPECT_TRUE(Logged(fmt::format("Dropped the call \"{}\"", name)));
        ASSERT_EQ(Creatures(kBlue).size() + Creatures(kRed).size(), 1u);
    }
    // A flood of them is told a line for each kind, not one for each call.
    const int told = CountLogged("Dropped the call");
    // The braces make a list of twenty copies of the same arguments. These kinds were all told in
    // the loop above, so they add no line; the emoticons on behalf of no side were not among them
    // and add one.
    for (const auto& [view, name, arguments] : kCalls) guest.CallMany(view, name, {20, arguments});
    guest.CallMany(own, "RpcPlayEmoticon", {20, {kNeutral, 5001}});
    Step();
    EXPECT_EQ(CountLogged("Dropped the call"), told + 1) << "only the emoticons of no side are new";
    ASSERT_EQ(Creatures(kBlue).size() + Creatures(kRed).size(), 1u);
    // The log alone would not prove that nothing happened. The sloth's HP answers for the hit, its
    // control for the stun, the tower's side for the change of tower and the empty event list for
    // the result.
    EXPECT_EQ(sloth->m_nHP, sloth->MaxHP());
    EXPECT_FALSE(sloth->IsUnableControl());
    EXPECT_EQ(Field().towerTop->TeamType, kNeutral);
    EXPECT_TRUE(results.events.empty());
}

TEST_F(Channel, PlaysWavesAndUpgradesCountOnlyWhileTheMatchRuns) {
    RoomPeer& guest = StartAgainstGuest();
    // Stands on the field from the start so that its level shows whether an upgrade was taken.
    const auto fox = Spawn(kRed, kFox, -3, -6);
    const int own = Summoner(kRed).ViewID;
    const Points lanes = Entities().GetMinionStarts(kRed, false);
    // Sends three plays for Red through the guest and makes one for Blue on the master itself, so
    // each phase is checked for remote and local plays alike.
    const auto playAll = [&](int level) {
        guest.Call(own, "RpcSpawnCard", {kRed, kFox, 0, kHome});
        guest.Call(own, "RpcSpawnMinion", {kRed, 2, 0, lanes});
        guest.Call(own, "RpcUpgradeUnit", {kRed, kFox, level});
        Summoner(kBlue).SpawnCard(kFox, 0, {0, 1, 6});
        Step();
    };
    struct Phase {
        const char* name;
        std::function<void()> enter;
        bool counts;
    };
    // The order matters: a result cannot be taken back, so the decided phase has to come last.
    const Phase kPhases[] = {
        {"matching", [&] { m_arena->m_state.bGameStart = false; }, false},
        {"running", [&] { m_arena->m_state.bGameStart = true; }, true},
        {"decided", [&] { Entities().GameResult(kBlue, kNeutral); }, false},
    };
    // The level is always the hand's next one, which only the running match takes.
    RunFor(3.1);
    // Follows the level of the guest's hand. Matching asks for 1 and is refused, running asks for
    // 1 again and gets it, decided asks for 2 and is refused. A refusal is thus due to the phase
    // and not to a wrong level.
    int level = 0;
    for (const auto& [name, enter, counts] : kPhases) {
        SCOPED_TRACE(name);
        enter();
        // Drops what earlier phases sent, so that the count of calls at the end of the loop
        // belongs to this phase.
        guest.Inbox().clear();
        const std::size_t red = Creatures(kRed).size();
        const std::size_t blue = Creatures(kBlue).size();
        const int wasLevel = fox->m_nLevel;
        playAll(level + 1);
        if (counts) ++level;
        // A running match adds three for Red, the fox and one minion for each of the two open
        // lanes, and one fox for Blue.
        EXPECT_EQ(Creatures(kRed).size(), red + (counts ? 3 : 0));
        EXPECT_EQ(Creatures(kBlue).size(), blue + (counts ? 1 : 0));
        EXPECT_EQ(fox->m_nLevel, counts ? wasLevel + 1 : wasLevel);
        EXPECT_EQ(std::ranges::count(guest.TakeCallNames(), "RpcSpawnCard"), counts ? 1 : 0);
    }
    // Said once for each phase and summoner, however often it happens.
    playAll(3);
    // The first line stems from the matching phase. After the result playAll ran twice, once in
    // the loop and once here, and still left a single line.
    EXPECT_EQ(CountLogged("Ignoring \"RpcSpawnCard\" and any other play of Red before"), 1);
    EXPECT_EQ(CountLogged("Ignoring \"RpcSpawnCard\" and any other play of Red now"), 1);
}

TEST_F(Channel, TheFirstResultStandsWhateverTheMasterSaysAfterIt) {
    RoomPeer& host = StartAgainstHost();
    const Heard<CEventFinishGame> results;
    // Red wins by the first call. The second contradicts it through the other summoner and the
    // third through the same one, so neither way may bring a second event.
    host.Call(Summoner(kBlue).ViewID, "RpcFinishGame", {kRed, kRed, kNeutral, kNeutral});
    host.Call(Summoner(kRed).ViewID, "RpcFinishGame", {kBlue, kBlue, kNeutral, kNeutral});
    host.Call(Summoner(kBlue).ViewID, "RpcFinishGame", {kBlue, kNeutral, kBlue, kBlue});
    Step(2);
    ASSERT_EQ(results.events.size(), 1u);
    EXPECT_EQ(results.events[0].eWinTeam, kRed);
    EXPECT_TRUE(Summoner(kBlue).m_bFinished && Summoner(kRed).m_bFinished);
}

TEST_F(Channel, TheOtherClientStopsItsCopiesWithoutTellingTheMaster) {
    RoomPeer& host = StartAgainstHost();
    const auto fox = Receive(host, kRed, kFox, kSpot);
    const auto sloth = Receive(host, kBlue, kSloth, kSpot + kForward);
    // The two copies are stopped in different ways: the fox by a stun while it traces, the sloth
    // by its death. The stun lasts nine seconds, so it still holds after the two that are run.
    host.Call(fox->ViewID, "RpcTrace", {2.f});
    host.Call(fox->ViewID, "RpcCondition", {kBlue, ECondition::Stun, 9.f, 0.f, 0.f, true, "", false});
    SendHit(host, *sloth, kOverkill);
    RunFor(2);
    ASSERT_TRUE(fox->IsUnableControl() && sloth->IsDead());
    EXPECT_FALSE(fox->m_bTrace);
    // Ending a trace is for the master to announce. The client clears the flag on its own copy and
    // sends nothing back.
    EXPECT_THAT(host.TakeCallNames(), testing::Not(Contains("RpcTraceEnd")));
}

// The master plays Blue, so the guest Red: any other summoner of his is refused whenever it comes, also
// before the master has his own, and nothing played through it counts.
TEST_F(Channel, AGuestHasOneSummonerAndOnlyOnTheSideOfHisSeat) {
    std::vector<int> impostors;
    const auto makeImpostors = [&](RoomPeer& guest) {
        for (const ETeam side : {kBlue, kNeutral, kRed})
            impostors.push_back(guest.CreateOwnObject("Prefabs/PrefSummoner", {}, {side}));
    };
    // The callback runs before the master has his own summoner and the direct call after it, each
    // making one for every side: six impostors in all.
    RoomPeer& guest = StartAgainstGuest(makeImpostors);
    makeImpostors(guest);
    // Level 2, so that an impostor's upgrade to level 0 would show if it were taken.
    const auto sloth = SpawnDummy(kBlue, kSloth, 3, 6, 2);
    for (const int view : impostors) {
        for (const ETeam side : {kBlue, kNeutral, kRed}) {
            guest.Call(view, "RpcUpgradeUnit", {side, kSloth, 0});
            guest.Call(view, "RpcSpawnCard", {side, kFox, 0, kSpot});
            guest.Call(view, "RpcPlayEmoticon", {side, 5001});
        }
    }
    Step(2);

    // Each round makes one for Blue and one for no side, which do not fit the guest's seat: 2 x 2
    // = 4. The one for Red fits the seat but finds his real summoner there, once in each round.
    EXPECT_EQ(CountLogged("its player does not sit on that side"), 4);
    EXPECT_EQ(CountLogged("that side is taken"), 2);
    for (const int view : impostors) EXPECT_FALSE(Room::Find(view)) << view;
    for (const ETeam side : {kRed, kBlue, kNeutral}) {
        const auto& entities = Entities().GetControllerList(side);
        EXPECT_EQ(std::ranges::count_if(
                      entities, [](const auto& entity) { return entity.template As<SummonerController>(); }),
                  side == kNeutral ? 0 : 1)
            << EnumName(side);
    }
    EXPECT_TRUE(Summoner(kBlue).IsMine());
    EXPECT_EQ(sloth->m_nLevel, 2);
    EXPECT_TRUE(Creatures(kRed).empty() && Creatures(kNeutral).empty());
    EXPECT_EQ(Creatures(kBlue).size(), 1u);
}

TEST_F(Channel, UnfitDataAndArgumentsFromTheMasterAreDropped) {
    RoomPeer& host = StartAgainstHost();
    // Each entry spoils one thing: a team that is the enum's end marker, a team number beyond the
    // enum, a negative level, no level, one value too many, and a key without a table row.
    const NetValues kData[] = {
        {kSquirrel, ETeam::End, 0},   {kSquirrel, 7, 0}, {kSquirrel, kRed, -1}, {kSquirrel, kRed},
        {kSquirrel, kRed, 0, "lane"}, {4242, kRed, 0},
    };
    for (const NetValues& data : kData) {
        const int view = host.CreateRoomObject("Models/squirrel_red", kSpot, data);
        Step(2);
        EXPECT_FALSE(Room::Find(view)) << &data - kData;
    }
    EXPECT_TRUE(TakeError("Missing Table Data.. Key:4242"));

    const auto fox = Receive(host, kRed, kFox, kSpot);
    // Apart from the enum value these arguments are sound. The hit would kill and the condition
    // would last nine seconds, so either would still be visible after the step if it were applied.
    host.Call(fox->ViewID, "RpcHitted", {ETeam::End, UnitAttackType::Near, kOverkill, 0, ""});
    host.Call(fox->ViewID, "RpcCondition", {kBlue, ECondition::END, 9.f, 0.f, 0.f, true, "", false});
    host.Call(Field().towerTop->ViewID, "RpcChangeTower", {ETeam::End});
    Step();
    EXPECT_FALSE(fox->IsDead());
    EXPECT_TRUE(fox->GetEntity()->GetConditions().empty());
    EXPECT_EQ(Field().towerTop->TeamType, kNeutral);
}

TEST_F(Channel, TheOtherClientReplaysAndDecidesNothing) {
    RoomPeer& host = StartAgainstHost();
    EXPECT_EQ(Entities().MyController->TeamType, kRed);
    host.Call(Summoner(kRed).ViewID, "RpcGameInfo", {kRed, true, 42.f, ETimeStep::OpenMiddle});
    const auto fox = Receive(host, kRed, kFox, kSpot);
    const auto sloth = Receive(host, kBlue, kSloth, kSpot + kForward);
    EXPECT_TRUE(m_arena->m_state.bChkTolvan && m_arena->m_state.bGameStart);
    // Receive has stepped twice since the call, yet the time is exactly the one sent: the client
    // does not advance it by itself here.
    EXPECT_EQ(m_arena->m_state.fPlayTime, 42);

    // A client that reckoned this condition itself would take more HP from the sloth than the hit
    // of 30 that it is told of. Likewise the tower, though hit hard enough to fall, keeps its side
    // until a call changes it.
    host.Call(sloth->ViewID, "RpcCondition", {kRed, ECondition::DOT, 9.f, 50.f, 0.f, true, "", false});
    SendHit(host, *sloth, 30);
    SendHit(host, *Field().towerTop, kOverkill);
    RunFor(2);
    EXPECT_EQ(sloth->MaxHP() - sloth->m_nHP, 30);
    // An enemy stands right beside the fox, but without a call for it the copy does not start a
    // fight.
    EXPECT_EQ(fox->CurStateID(), EAIStateID::Patrol);
    EXPECT_EQ(Field().towerTop->TeamType, kNeutral);

    // At 10 frames a second a step lasts 0.1 s, in which the copy moves 0.5 toward the sent place
    // instead of jumping onto it.
    m_fps = 10;
    host.Move(fox->ViewID, kSpot + kRight);
    Step();
    EXPECT_NEAR(fox->GetPosition().x, kSpot.x + 0.5f, 1e-3);
}

TEST_F(Channel, ThreeSecondsOfSilenceShowTheWaitPopupUntilTheNextBeat) {
    RoomPeer& host = StartAgainstHost();
    RunFor(4);
    EXPECT_FALSE(IsWaitShown()) << "not armed before the first beat";
    host.Call(Summoner(kBlue).ViewID, "RpcHeartBeat");
    // 2.9 s after the beat the popup is still absent, and at 3.2 s it is there, which encloses the
    // limit of three seconds.
    RunFor(2.9);
    EXPECT_FALSE(IsWaitShown());
    RunFor(0.3);
    EXPECT_TRUE(IsWaitShown());
    host.Call(Summoner(kBlue).ViewID, "RpcHeartBeat");
    Step(2);
    EXPECT_FALSE(IsWaitShown());
}

// Only a player's own silence, as his heartbeats measure it, shows the other the wait popup.
TEST_F(Channel, APauseShowsTheWaitPopupOnlyToThePlayerWhoPaused) {
    RoomPeer& guest = StartAgainstGuest();
    const int own = Summoner(kRed).ViewID;
    // Five seconds exceed the three after which silence shows the popup. The beat in each second
    // keeps it away, and the pause calls sent with it must not bring it up.
    for (int second = 1; second <= 5; ++second) {
        guest.Call(own, "RpcHeartBeat");
        guest.Call(own, "RpcPause", {false});
        RunFor(1);
        EXPECT_FALSE(IsWaitShown()) << "after " << second << " s";
    }
    // The argument says whether the game has focus, so false is the pause and true the return. The
    // guest is told of both.
    for (const bool hasFocus : {false, true}) {
        Summoner(kBlue).SetPause(hasFocus);
        Step(2);
        EXPECT_EQ(IsWaitShown(), !hasFocus);
        EXPECT_THAT(guest.TakeCallNames(), Contains("RpcPause"));
    }
}

// A side has one bubble, and the next replaces it at once: of a frame's emoticons the last is seen.
TEST_F(Channel, ASideShowsTheLastEmoticonOfAFrame) {
    RoomPeer& guest = StartAgainstGuest();
    // The bubble hangs in the HUD, so the page must be open and a frame must have passed before
    // OnScreen can be used.
    UIManager::Instance().OpenStackPage(EUIDialog::UIBattleMainMission);
    Step();
    Object& anchor = *BattleHud::OnScreen()->m_goplayEmoticon[static_cast<int>(kRed)];
    const auto shown = [&] {
        std::vector<std::string> sprites;
        for (const Ref<Sprite>& sprite : anchor.GetAllInTree<Sprite>()) sprites.push_back(sprite->Name());
        return sprites;
    };
    for (const int first : {5001, 5002}) {
        // The emoticons alternate and end on first: i = 0 gives first + 1, and i = 99 gives first.
        // The second round starts with a bubble already up, so a single child proves that it was
        // replaced and not joined.
        std::vector<NetValues> flood;
        // Well within what the relay passes on at once from a guest.
        for (int i = 0; i < 100; ++i) flood.push_back({kRed, first + 1 - i % 2});
        guest.CallMany(Summoner(kRed).ViewID, "RpcPlayEmoticon", flood);
        Step();
        EXPECT_EQ(anchor.ChildCount(), 1);
        EXPECT_THAT(shown(),
                    testing::ElementsAre("Bubble", "Bubble_Tail", fmt::format("Emoticon_{}_S_1", first)));
    }
    EXPECT_EQ(CountLogged("Showing only the last emoticon of Red in a frame"), 1);
}

// The guest's client raises a card before the master judges the level-up. When the master refuses it, it
// says the level that it holds the card at, so that his next plays of it are at that level and taken; once a
// frame for each card, however many it refused, so that a flood of them brings no flood back.
TEST_F(Channel, ARefusedLevelUpIsTakenBackOnTheGuestsClient) {
    RoomPeer& guest = StartAgainstGuest();
    const int own = Summoner(kRed).ViewID;
    // Lists the levels told through the guest's own summoner as "key level". Taking the calls
    // removes them from the inbox, so each use covers what has come since the one before.
    const auto told = [&] {
        std::vector<std::string> levels;
        for (const wire::Call& call : guest.Take<wire::Call>()) {
            const NetValues arguments = FromWire(call.arguments);
            int key = 0, level = 0;
            if (call.name == "RpcCardLevel" && call.view == own && arguments.size() == 2 &&
                arguments[0].Read(key) && arguments[1].Read(level))
                levels.push_back(fmt::format("{} {}", key, level));
        }
        return levels;
    };
    guest.Inbox().clear();
    // The first call raises the fox to 1. Level 3 then skips one and level 5 for a sloth still at
    // 0 skips four, so 300 calls are refused and answered by two: fox at 1, sloth at 0.
    guest.Call(own, "RpcUpgradeUnit", {kRed, kFox, 1});
    guest.CallMany(own, "RpcUpgradeUnit", std::vector<NetValues>(200, {kRed, kFox, 3}));
    guest.CallMany(own, "RpcUpgradeUnit", std::vector<NetValues>(100, {kRed, kSloth, 5}));
    Step();
    EXPECT_THAT(told(),
                testing::UnorderedElementsAre(fmt::format("{} 1", kFox), fmt::format("{} 0", kSloth)));
    guest.Call(own, "RpcUpgradeUnit", {kRed, kFox, 3});
    Step();
    EXPECT_THAT(told(), testing::ElementsAre(fmt::format("{} 1", kFox))) << "told again in the next frame";
    Step();
    EXPECT_THAT(told(), testing::IsEmpty());
    guest.Call(own, "RpcSpawnCard", {kRed, kFox, 1, kHome});
    Step();
    EXPECT_EQ(Creatures(kRed).size(), 1u) << "a play at the master's level was refused";
}

TEST_F(Channel, TheGuestTakesBackALevelUpThatTheMasterRefused) {
    RoomPeer& host = StartAgainstHost();
    UIManager::Instance().OpenStackPage(EUIDialog::UIBattleMainMission);
    Step();
    BattleHud& hud = *BattleHud::OnScreen();
    // Held by reference, so the levels read below are the current ones of the hand.
    const BattleCard& card = hud.GetCardInfo(0);  // The minion card, the one that every hand has.
    const int points = hud.GetTotalCost();
    // The client raises the card and pays for it at once, without waiting for the master's answer.
    hud.SetCardUpgrade(0, 1);
    ASSERT_EQ(hud.GetTotalCost(), points - card.nUpgradeCost);

    // The master never raises a card by this call.
    host.Call(Summoner(kRed).ViewID, "RpcCardLevel", {card.nKey, 3});
    Step();
    EXPECT_EQ(card.nLevel, 1);
    host.Call(Summoner(kRed).ViewID, "RpcCardLevel", {card.nKey, 0});
    Step();
    EXPECT_EQ(card.nLevel, 0);
    EXPECT_EQ(hud.GetTotalCost(), points) << "the refused level was not paid back";
    // The card is at level 0 already, so the same call finds nothing to take back and must pay
    // nothing.
    host.Call(Summoner(kRed).ViewID, "RpcCardLevel", {card.nKey, 0});
    Step();
    EXPECT_EQ(hud.GetTotalCost(), points) << "paid back twice";
}

// Whether a kill earns experience depends on where it was, which each client sees at its own moment: the
// master's reckoning for the other side goes to that side's client, which counts it and no kill of its own.
TEST_F(Channel, TheMastersKillExperienceIsWhatTheGuestsGaugeCounts) {
    RoomPeer& guest = StartAgainstGuest();
    const int own = Summoner(kRed).ViewID;
    guest.Inbox().clear();
    // Both sides gain, but only Red's 40 concerns the guest. Blue's 30 must not be sent, and a
    // call to another view would be listed as "another" and fail the comparison.
    CEventManager::Instance().ExcuteEvent(CEventGainExp(kRed, 40));
    CEventManager::Instance().ExcuteEvent(CEventGainExp(kBlue, 30));
    Step();
    std::vector<std::string> told;
    for (const wire::Call& call : guest.Take<wire::Call>()) {
        int exp = 0;
        const NetValues arguments = FromWire(call.arguments);
        if (call.name == "RpcKillExp" && arguments.size() == 1 && arguments[0].Read(exp))
            told.push_back(fmt::format("{} {}", call.view == own ? "his" : "another", exp));
    }
    EXPECT_THAT(told, testing::ElementsAre("his 40"));
}

TEST_F(Channel, TheGuestsGaugeCountsTheKillExperienceThatTheMasterTellsIt) {
    RoomPeer& host = StartAgainstHost();
    UIManager::Instance().OpenStackPage(EUIDialog::UIBattleMainMission);
    Step();
    BattleHud& hud = *BattleHud::OnScreen();
    const int points = hud.GetTotalCost();
    // The gauge keeps what it has between calls: 60 and 50 make 110, worth one point and not two.
    host.Call(Summoner(kRed).ViewID, "RpcKillExp", {60});
    host.Call(Summoner(kRed).ViewID, "RpcKillExp", {50});
    Step();
    EXPECT_EQ(hud.GetTotalCost(), points + 1);
}

TEST_F(Channel, ANewMasterFightsOnAndFinishesWhatTheOldOneLeftUndone) {
    RoomPeer& host = StartAgainstHost();
    const auto fox = Receive(host, kRed, kFox, kSpot);
    const auto caster = Receive(host, kBlue, kAntelope, kSpot + kForward * 2.f, 1);
    const auto corpse = Receive(host, kBlue, kSquirrel, {0, 1, 5});
    host.Call(caster->ViewID, "RpcActiveSkill");
    SendHit(host, *corpse, kOverkill);
    RunFor(5);
    // Five seconds later the dead squirrel still lies there and the skill still runs, because the
    // client leaves removing the one and ending the other to the master.
    ASSERT_TRUE(corpse && caster->IsProcSkill());

    // With the host gone this client becomes the master and has to catch up: the corpse goes
    // within three frames, and the fox and the caster must each lose HP, so both sides fight
    // again.
    host.Leave();
    Step(3);
    EXPECT_FALSE(corpse);
    EXPECT_TRUE(RunUntil([&] { return fox->m_nHP < fox->MaxHP() && caster->m_nHP < caster->MaxHP(); }));
}

TEST_F(Channel, ANewMasterAnnouncesABaseThatFellUnderTheOldOne) {
    RoomPeer& host = StartAgainstHost();
    Heard<CEventFinishGame> results;
    // The base falls while the client is not the master, so it announces nothing for three
    // seconds. The result may come only once it has taken over, and then once.
    SendHit(host, *Field().bases[static_cast<int>(kBlue)], kOverkill);
    RunFor(3);
    EXPECT_TRUE(results.events.empty());
    host.Leave();
    Step(3);
    ASSERT_EQ(results.events.size(), 1u);
    EXPECT_EQ(results.events[0].eWinTeam, kRed);
}

TEST_F(Channel, AFinishedMatchStaysFinishedWhenTheMasterLeaves) {
    RoomPeer& host = StartAgainstHost();
    Heard<CEventFinishGame> results;
    const auto fox = Receive(host, kRed, kFox, kSpot);
    SendHit(host, *Field().bases[static_cast<int>(kBlue)], kOverkill);
    host.Call(Summoner(kBlue).ViewID, "RpcFinishGame", {kRed, kRed, kNeutral, kNeutral});
    RunFor(3);
    host.Leave();
    RunFor(1);
    // As the new master the client could announce a result, but one is already known: no second
    // event comes, and the fox stays where it was created.
    Entities().GameResult(kBlue, kNeutral);
    EXPECT_EQ(results.events.size(), 1u);
    EXPECT_LT(Distance(fox->GetPosition(), kSpot), 0.01f);
}

}  // namespace
}  // namespace wl
