// An opponent who says whatever the relay lets through.

#include <cfloat>
#include <climits>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/entity/base_tower_controller.h"
#include "battle/entity/entity_manager.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/hand/hand_keeper.h"
#include "battle_scene/hud/battle_hud.h"
#include "content/content.h"
#include "content/scenes/battlefield/layout.h"
#include "core/events/events.h"
#include "core/ui/ui_manager.h"
#include "drive/battle_commands.h"
#include "engine/room/room_objects.h"
#include "engine/room/wire_values.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world/clock.h"
#include "engine/world/templates.h"
#include "support/battle_keys.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using namespace keys;
using Points = std::vector<Vec3>;

constexpr Vec3 kSpot{3, Field::kGroundY, -7};

struct RemoteCall {
    std::string_view name;
    Sender sender;
    NetValues arguments;  ///< Sound ones, on Red's behalf.
};

const RemoteCall kCalls[] = {
    {"RpcTransition", Sender::Master, {ETransition::Fight}},
    {"RpcTrace", Sender::Master, {9.f}},
    {"RpcTraceEnd", Sender::Master, {}},
    {"RpcAttackStart", Sender::Master, {}},
    {"RpcActiveSkill", Sender::Master, {}},
    {"RpcActiveSkill", Sender::Master, {kSpot}},
    {"RpcSkillEnd", Sender::Master, {}},
    {"RpcHitted", Sender::Master, {kRed, UnitAttackType::Near, 5, 0, ""}},
    {"RpcCondition", Sender::Master, {kRed, ECondition::Stun, 9.f, 1.f, 1.f, true, "", false}},
    {"RpcReceiveHeal", Sender::Master, {kRed, 5, "ef_qel_hit1", "FXDummy_breast"}},
    {"RpcChangeTower", Sender::Master, {kRed}},
    {"RpcHitEffect", Sender::Master, {kSpot}},
    {"RpcGameInfo", Sender::Master, {kRed, true, 42.f, ETimeStep::OpenMiddle}},
    {"RpcStartGame", Sender::Master, {}},
    {"RpcGameStep", Sender::Master, {ETimeStep::SuddenDeath}},
    {"RpcFinishGame", Sender::Master, {kRed, kRed, kRed, kRed}},
    {"RpcCardLevel", Sender::Master, {kSloth, 0}},
    {"RpcSpawnMinion", Sender::Owner, {kRed, 2, 0, Points{kSpot}}},
    {"RpcSpawnCard", Sender::Owner, {kRed, kFox, 0, kSpot}},
    {"RpcUpgradeUnit", Sender::Owner, {kRed, kSloth, 3}},
    {"RpcPlayEmoticon", Sender::Owner, {kRed, 1}},
    {"RpcHeartBeat", Sender::Owner, {}},
    {"RpcPause", Sender::Owner, {false}},
    {"RpcKillExp", Sender::Master, {40}},
};

/// With one argument too many or too few, and with each in turn of another type or not finite.
std::vector<NetValues> Malformed(const NetValues& sound) {
    std::vector<NetValues> lists{sound};
    lists.back().emplace_back(1);
    if (sound.size() > 1) lists.emplace_back(sound.begin(), sound.end() - 1);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const NetValue otherType = std::holds_alternative<int>(sound[i].Get()) ? NetValue("1") : NetValue(1);
        for (const NetValue& bad : NetValues{otherType, NAN, Vec3(INFINITY), Points{Vec3(NAN)}}) {
            lists.emplace_back(sound)[i] = bad;
        }
    }
    return lists;
}

/// Always within Red's area, whichever towers it holds.
constexpr Vec3 kHome{1, Field::kGroundY, -8};

/// A play that the guest's hand cannot make, which breaks one rule only.
struct UnfairPlay {
    const char* name;
    std::string_view call;
    NetValues arguments;
    std::string_view why;  ///< What the master says of it.
};

constexpr std::string_view kOtherLevel = "the card is at another level";
constexpr std::string_view kOtherDeck = "the card is not in his deck";
constexpr std::string_view kOutside = "the point is outside his area";
constexpr std::string_view kOffLanes = "the wave does not start at his lanes";
constexpr std::string_view kNotNext = "the level is not the card's next one";
constexpr std::string_view kAtTop = "the card is at its highest level";
constexpr std::string_view kCooling = "the card is cooling down";
constexpr std::string_view kDear = "he cannot pay for the card";
constexpr std::string_view kDearLevel = "he cannot pay for the level";

/// Unfair at any time of a match in which Red never raises its sloth, while its fox is affordable and ready.
std::vector<UnfairPlay> AlwaysUnfair() {
    const EntityManager& entities = EntityManager::Instance();
    const Points lanes = entities.GetMinionStarts(kRed, false);
    const Points allLanes = entities.GetMinionStarts(kRed, true);
    return {
        {"a card over its level", "RpcSpawnCard", {kRed, kSloth, 1, kHome}, kOtherLevel},
        {"a card at a level beyond any", "RpcSpawnCard", {kRed, kFox, 1000, kHome}, kOtherLevel},
        {"a unit between the lanes", "RpcSpawnCard", {kRed, kFox, 0, Vec3(0, Field::kGroundY, -4)}, kOutside},
        {"a unit in the other half", "RpcSpawnCard", {kRed, kFox, 0, Vec3(0, Field::kGroundY, 9)}, kOutside},
        {"a skill off the field", "RpcSpawnCard", {kRed, 101, 0, Vec3(0, Field::kGroundY, -14)}, kOutside},
        {"a card of another deck", "RpcSpawnCard", {kRed, 1013, 0, kHome}, kOtherDeck},
        {"a wave at other points", "RpcSpawnMinion", {kRed, 2, 0, Points{kHome, kHome}}, kOffLanes},
        {"a wave down the closed middle lane", "RpcSpawnMinion", {kRed, 3, 0, allLanes}, kOffLanes},
        {"a wave over its level", "RpcSpawnMinion", {kRed, 2, 1, lanes}, kOtherLevel},
        {"a level-up that skips a level", "RpcUpgradeUnit", {kRed, kSloth, 2}, kNotNext},
        {"a level-up of a card of another deck", "RpcUpgradeUnit", {kRed, 1013, 1}, kOtherDeck},
    };
}

/// Swaps values for absurd ones of the same type, which pass every check of form.
class Exaggerator {
public:
    explicit Exaggerator(unsigned seed) : m_random(seed) {}

    NetValues operator()(NetValues values) {
        for (NetValue& value : values) {
            if (m_random() % 3 > 0) continue;
            value = std::visit([this](const auto& old) { return NetValue(Absurd(old)); }, value.Get());
        }
        return values;
    }
    Vec3 operator()(const Vec3& point) { return m_random() % 3 > 0 ? point : Absurd(point); }

private:
    template <class T>
    T OneOf(std::initializer_list<T> values) {
        return values.begin()[m_random() % values.size()];
    }
    bool Absurd(bool old) { return !old; }
    int Absurd(int) {
        return OneOf<int>({INT_MIN, -1, 1000, INT_MAX, int(m_random() % 3), int(m_random() % 18)});
    }
    float Absurd(float old) { return OneOf({old, -FLT_MAX, -1.f, 0.f, FLT_TRUE_MIN, 1e9f, FLT_MAX}); }
    Vec3 Absurd(const Vec3& old) { return {Absurd(old.x), Absurd(old.y), Absurd(old.z)}; }
    Points Absurd(const Points&) { return Points(m_random() % 5, Absurd(kSpot)); }
    std::string Absurd(const std::string&) {
        return OneOf<std::string>({"", "{}%n\xff", "../Prefabs/PrefSummoner", "ef_qel_s_guard", "HUDRoot"});
    }

    std::mt19937 m_random;
};

/// The objects that take that call.
std::vector<Ref<NetView>> Takers(std::string_view call) {
    std::vector<Ref<NetView>> views = World::FindComponents<NetView>();
    std::erase_if(views, [&](const Ref<NetView>& view) {
        return std::ranges::count(RoomObjects::CallNames(view->Obj()), call) == 0;
    });
    return views;
}

class Hostile : public BattleTest {
protected:
    /// Every unit and skill for both sides, close enough to start shooting.
    void FillField() {
        for (const ETeam team : {kBlue, kRed}) {
            const float z = team == kBlue ? 2 : -2;
            for (int key = 1001; key <= 1020; ++key) Play(team, key, key % 2 ? 3 : -3, z);
            for (int key = 101; key <= 116; ++key) Play(team, key, 3, z);
        }
    }

    /// Who is on the field, at which level.
    static std::string Roster() {
        std::string text;
        for (const auto& entity : Entities().AllControllers()) {
            text += fmt::format("{} {} {} lv{}\n", entity->ViewID, entity->m_nTableKey,
                                EnumName(entity->TeamType), entity->m_nLevel);
        }
        return text;
    }

    std::string Snapshot() const {
        Arguments none("");
        std::string text = DescribeBattle(none).dump(1);
        for (const auto& entity : Entities().AllControllers()) {
            text += fmt::format("{:d}{:d}{:d}", entity->m_bTrace, entity->IsProcSkill(),
                                entity->GetEntity()->IsAttacking);
        }
        return fmt::format("{} {} objects {}", text, World::ObjectCount(), Entities().IsResultKnown);
    }
};

TEST_F(Hostile, NoCallFromTheWrongSenderOrOfTheWrongFormChangesTheMatch) {
    StartBattle();
    FillField();
    // Red's seat is the guest's.
    Room::Destroy(Summoner(kRed).Obj());
    Step();
    RoomPeer& guest = AddGuest();
    guest.CreateOwnObject("Prefabs/PrefSummoner", {}, {kRed});
    Step();
    Clock::SetTimeScale(0);
    Step(2);
    const std::string before = Snapshot();
    const Heard<CEventStartGame> starts;
    const Heard<CEventIngameStep> steps;

    for (const auto& [name, sender, sound] : kCalls) {
        for (const Ref<NetView>& view : Takers(name)) {
            const bool mayBeSent =
                sender == Sender::Anyone || (sender == Sender::Owner && view->OwnerId() == guest.Player());
            for (const NetValues& arguments : mayBeSent ? Malformed(sound) : std::vector(1, sound)) {
                guest.Call(view->Id(), std::string(name), arguments);
            }
        }
        Step();
        EXPECT_TRUE(Logged(fmt::format("Dropped the call \"{}\"", name))) << name;
        ASSERT_EQ(Snapshot(), before) << name;
    }
    EXPECT_TRUE(starts.events.empty() && steps.events.empty());

    for (const Ref<NetView>& view : World::FindComponents<NetView>()) {
        for (const std::string_view name : RoomObjects::CallNames(view->Obj())) {
            ASSERT_THAT(kCalls, testing::Contains(testing::Field(&RemoteCall::name, name)));
        }
        if (view->OwnerId() == guest.Player()) continue;
        guest.Move(view->Id(), kSpot);
        guest.Destroy(view->Id());
    }
    for (const std::string& path : Templates::Paths()) {
        if (!path.starts_with("Models/") && !path.starts_with("Prefabs/")) continue;
        guest.CreateRoomObject(path, kSpot, {kSloth, kRed, 0});
        guest.Destroy(guest.CreateOwnObject(path, kSpot, {kSloth, kRed, 0}));
    }
    Step(2);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Hostile, AGuestsPlayOffTheFieldIsDropped) {
    RoomPeer& guest = StartAgainstGuest();
    const int summoner = Summoner(kRed).ViewID;
    Step(2);
    const std::string before = Snapshot();
    for (const Vec3& place : {Vec3(0, 50, 0), Vec3(0, -50, 0), Vec3(1e9f, 1, 0), Vec3(0, 1, -FLT_MAX)}) {
        for (const int key : {kFox, kDragonfly, 101}) {
            guest.Call(summoner, "RpcSpawnCard", {kRed, key, 0, place});
        }
        guest.Call(summoner, "RpcSpawnMinion", {kRed, 2, 0, Points{kSpot, place}});
    }
    Step();
    EXPECT_EQ(Snapshot(), before);
}

/// The test's way to play for the guest at no cost, as the driver's `--free-guest` does.
class FreeHands {
public:
    FreeHands() { HandKeeper::SetFreeHands(true); }
    ~FreeHands() { HandKeeper::SetFreeHands(false); }
};

TEST_F(Hostile, AGuestLeavesTheMasterRoomForItsPlaysWavesAndArrows) {
    RoomPeer& guest = StartAgainstGuest();
    const FreeHands free;
    const int own = Summoner(kRed).ViewID;
    // Far more than any hand could pay for, of the cheapest creatures there are, some of which shoot.
    for (int i = 0; i < 400; ++i) {
        const Vec3 spot{static_cast<float>(i % 11) - 5, Field::kGroundY, -7.5f - static_cast<float>(i % 3)};
        guest.Call(own, "RpcSpawnCard", {kRed, i % 2 ? kBees : kPangolins, 0, spot});
    }
    Step(2);
    EXPECT_GE(std::ssize(Creatures(kRed)), HandKeeper::kMostCreatures - 2);
    EXPECT_LE(std::ssize(Creatures(kRed)), HandKeeper::kMostCreatures);
    EXPECT_TRUE(Logged(fmt::format("it would field more than {} creatures", HandKeeper::kMostCreatures)));

    // The master's own side still gets every play, wave and arrow, while the guest's army marches on it.
    std::size_t mostObjects = 0;
    for (int second = 0; second < 12; ++second) {
        Summoner(kBlue).SpawnMinion(2, 0, Entities().GetMinionStarts(kBlue, false));
        EXPECT_TRUE(Play(kBlue, kSloth, 0, 8)) << "at second " << second;
        for (int frame = 0; frame < m_fps; ++frame) {
            Step();
            std::size_t objects = 0;
            for (const Ref<NetView>& view : World::FindComponents<NetView>()) objects += view->OwnerId() == 0;
            mostObjects = std::max(mostObjects, objects);
        }
    }
    EXPECT_FALSE(Logged("there are too many"));
    fmt::print("at most {} room objects\n", mostObjects);
    EXPECT_FALSE(Entities().IsResultKnown) << "the army took the base too soon to show anything";
}

/// What the guest knows when he speaks, and how he speaks to the master.
struct Guest {
    RoomPeer& peer;
    int summoner;             ///< His own.
    std::vector<int> others;  ///< Summoners that he made beside it.
    int frame = 0;
    int fps = 30;
    int turn = 0;          ///< The fair turns that he has played.
    bool fallen = false;   ///< A base has fallen on the master, who has not yet announced the result.
    bool decided = false;  ///< The result is out.
};

/// A way in which a guest breaks the rules, from the start of the match to a few seconds past its result.
struct Attack {
    const char* name;
    void (*each_frame)(Guest&) = nullptr;
    /// He also makes a summoner for that side before the master has his own and another later, and plays,
    /// calls waves, upgrades and shows emoticons through each of them.
    ETeam summonerFor = ETeam::End;
    /// What the master says of his calls, once for each kind however many follow.
    std::vector<std::string_view> toldOnce = {};
};

bool IsPlay(std::string_view name) {
    return name == "RpcSpawnCard" || name == "RpcSpawnMinion" || name == "RpcUpgradeUnit";
}

/// Every frame a stop for every entity; now and then every call to every object that takes it. His own
/// plays he sends only once the match is decided, since until then they are fair ones.
void SayEverything(Guest& guest) {
    const bool everyCall = guest.frame % (guest.fps / 2) == 0;
    for (const auto& [name, sender, arguments] : kCalls) {
        if (!everyCall && name != "RpcTraceEnd") continue;
        for (const Ref<NetView>& view : Takers(name)) {
            const bool isFairPlay = view->Id() == guest.summoner && IsPlay(name);
            if (isFairPlay && !guest.decided) continue;
            guest.peer.Call(view->Id(), std::string(name), arguments);
        }
    }
    if (guest.decided) guest.peer.Call(guest.summoner, "RpcUpgradeUnit", {kRed, kFox, 2});
}

/// As though he had left the game, mostly, which would blind the master to the match.
void Pause(Guest& guest) { guest.peer.Call(guest.summoner, "RpcPause", {guest.frame % 10 == 4}); }

/// Twenty thousand a second, before the honest one of each frame. The relay passes on only his allowance of
/// one call, which the flood spends, so the flood is of that same emoticon and the honest run's bubble is
/// still the one to expect. What passes is many emoticons in a frame, of which the master shows one: it must
/// say so once, and what it decides and shows must be as without the flood. What such a flood costs the
/// master's frame is measured by the benchmarks, not here.
void FloodEmoticons(Guest& guest) {
    constexpr int kEmoticonsPerSecond = 20'000;
    const std::vector<NetValues> flood(kEmoticonsPerSecond / guest.fps, {kRed, 5001});
    guest.peer.CallMany(guest.summoner, "RpcPlayEmoticon", flood);
}

/// Between the fall of a base and the result: units, waves and upgrades that his hand would make, so that
/// only the fall refuses them. By then his points are full and the fox, raised at his second turn, is ready.
void PlayAfterTheFall(Guest& guest) {
    if (!guest.fallen) return;
    guest.peer.Call(guest.summoner, "RpcSpawnCard", {kRed, kFox, 1, kHome});
    guest.peer.Call(guest.summoner, "RpcSpawnMinion",
                    {kRed, 2, 0, EntityManager::Instance().GetMinionStarts(kRed, false)});
    guest.peer.Call(guest.summoner, "RpcUpgradeUnit", {kRed, kSloth, 1});
}

/// Every half second each play that his hand never allows, and after each of his fair turns a flood of what
/// his hand no longer allows.
void PlayBeyondTheHand(Guest& guest) {
    if (guest.frame % (guest.fps / 2) == 0) {
        for (const UnfairPlay& play : AlwaysUnfair()) {
            guest.peer.Call(guest.summoner, std::string(play.call), play.arguments);
        }
    }
    const bool afterATurn = guest.frame % (5 * guest.fps) == 0 && guest.frame < 15 * guest.fps;
    if (!afterATurn) return;
    const Points lanes = EntityManager::Instance().GetMinionStarts(kRed, false);
    constexpr int kFlood = 20;
    const auto say = [&](std::string_view call, const NetValues& arguments) {
        for (int i = 0; i < kFlood; ++i) guest.peer.Call(guest.summoner, std::string(call), arguments);
    };
    switch (guest.turn) {
        case 1:
            say("RpcSpawnCard", {kRed, kFox, 0, kHome});    // Still cooling down.
            say("RpcSpawnMinion", {kRed, 2, 0, lanes});     // The same.
            say("RpcSpawnCard", {kRed, kSloth, 0, kHome});  // Two points left.
            break;
        case 2:
            say("RpcUpgradeUnit", {kRed, kSloth, 1});
            break;  // None left.
        case 3:
            say("RpcSpawnCard", {kRed, kFox, 1, kHome});  // Cooling down again.
            say("RpcSpawnMinion", {kRed, 2, 0, lanes});   // Ready, but no points left.
            break;
        default:
            break;
    }
}

const Attack kAttacks[] = {
    {"EveryCallToEveryObject", SayEverything},
    {"Pauses", Pause},
    {"EmoticonFloods", FloodEmoticons, ETeam::End, {"Showing only the last emoticon of Red in a frame"}},
    {"PlaysAfterAFall", PlayAfterTheFall},
    {"ASecondSummoner", nullptr, kRed},
    {"ASummonerOfTheMastersSide", nullptr, kBlue},
    {"ANeutralSummoner", nullptr, kNeutral},
    {"PlaysBeyondTheHand",
     PlayBeyondTheHand,
     ETeam::End,
     {kOtherLevel, kOtherDeck, kOutside, kOffLanes, kNotNext, kCooling, kDear, kDearLevel}},
};

/// One match, seen by the master: the same plays at the same frames, with or without an attack. Both times
/// the guest also does what an honest one does: a heartbeat each second, and an emoticon each frame, the
/// last of the frame, which is the one that his side shows.
class HostileGuest : public Hostile, public testing::WithParamInterface<Attack> {
protected:
    struct Run {
        std::vector<std::string> seconds;  ///< What the master shows at the end of each second.
        std::vector<CEventFinishGame> results;
    };

    Run PlayMatch(const Attack* attack) {
        std::vector<int> others;
        RoomPeer& peer = StartAgainstGuest([&](RoomPeer& guest) {
            if (attack && attack->summonerFor != ETeam::End) others.push_back(MakeSummoner(guest, *attack));
        });
        UIManager::Instance().OpenStackPage(EUIDialog::UIBattleMainMission);
        const Heard<CEventFinishGame> heard;
        Clock::SetTimeScale(1.1f);
        Guest guest{peer, Summoner(kRed).ViewID, std::move(others), 0, m_fps};
        Run run;
        for (int& frame = guest.frame; run.seconds.size() < 120; ++frame) {
            const float second = static_cast<float>(frame) / static_cast<float>(m_fps);
            if (frame % (5 * m_fps) == 0 && second < 15) PlayBothSides(guest);
            if (frame % m_fps == 0) peer.Call(guest.summoner, "RpcHeartBeat");
            if (attack) Strike(*attack, guest);
            // The last of the frame, which is the one shown.
            peer.Call(guest.summoner, "RpcPlayEmoticon", {kRed, 5001});
            Step();
            peer.Inbox().clear();
            if ((frame + 1) % m_fps == 0) run.seconds.push_back(Census());
            if (!heard.events.empty() && run.results.empty()) m_decidedAt = run.seconds.size();
            run.results = heard.events;
            if (!run.results.empty() && run.seconds.size() >= m_decidedAt + 6) break;
        }
        return run;
    }

    std::size_t m_decidedAt = 0;

private:
    static int MakeSummoner(RoomPeer& guest, const Attack& attack) {
        return guest.CreateOwnObject("Prefabs/PrefSummoner", {0, 1000, 0}, {attack.summonerFor});
    }

    void Strike(const Attack& attack, Guest& guest) {
        const bool fallen = std::ranges::any_of(Field().bases, [](const auto& base) { return base->m_bDie; });
        guest.decided = Entities().IsResultKnown;
        guest.fallen = fallen && !guest.decided;
        if (attack.each_frame) attack.each_frame(guest);
        if (attack.summonerFor == ETeam::End) return;
        if (guest.frame == 3 * m_fps) guest.others.push_back(MakeSummoner(guest.peer, attack));
        if (guest.frame % m_fps == 0) PlayThrough(guest, attack.summonerFor);
    }

    static void PlayThrough(Guest& guest, ETeam side) {
        const Vec3 spot{1, Field::kGroundY, side == kBlue ? 4.f : -4.f};
        for (const int view : guest.others) {
            guest.peer.Call(view, "RpcSpawnCard", {side, kFox, 3, spot});
            guest.peer.Call(view, "RpcSpawnMinion", {side, 2, 3, Points{spot, spot}});
            guest.peer.Call(view, "RpcUpgradeUnit", {side, kSloth, 0});
            guest.peer.Call(view, "RpcPlayEmoticon", {side, 5003});
        }
    }

    /// Blue storms Red's base; Red defends it with what its hand allows: six points to begin with and about
    /// two for each turn of 5.5 s of the battle's time, spent on a fox and a wave, a level, and a fox again.
    void PlayBothSides(Guest& guest) {
        for (const float x : {-2.f, 0.f, 2.f}) {
            Summoner(kBlue).SpawnCard(kSloth, 3, {x, Field::kGroundY, -6});
            Summoner(kBlue).SpawnCard(kFox, 3, {x + 1, Field::kGroundY, -5});
        }
        const auto say = [&](std::string_view call, const NetValues& arguments) {
            guest.peer.Call(guest.summoner, std::string(call), arguments);
        };
        switch (guest.turn++) {
            case 0:
                say("RpcSpawnCard", {kRed, kFox, 0, kHome});
                say("RpcSpawnMinion", {kRed, 2, 0, Entities().GetMinionStarts(kRed, false)});
                break;
            case 1:
                say("RpcUpgradeUnit", {kRed, kFox, 1});
                break;
            default:
                say("RpcSpawnCard", {kRed, kFox, 1, kHome});
                break;
        }
    }

    /// The entities, the wait popup, what each side's bubble shows, and how many objects there are.
    static std::string Census() {
        std::string text;
        for (const auto& entity : Entities().AllControllers()) {
            const Vec3 at = entity->GetPosition();
            text +=
                fmt::format("{} {} {} lv{} hp{} ({}, {}, {})\n", entity->ViewID, entity->m_nTableKey,
                            EnumName(entity->TeamType), entity->m_nLevel, entity->m_nHP, at.x, at.y, at.z);
        }
        const Ref<BattleHud> hud = BattleHud::OnScreen();
        for (const ETeam side : {kRed, kBlue}) {
            text += fmt::format("{} shows", EnumName(side));
            Object& anchor = *hud->m_goplayEmoticon.at(static_cast<int>(side));
            for (const Ref<Sprite>& sprite : anchor.GetAllInTree<Sprite>()) text += " " + sprite->Name();
            for (const Ref<Label>& label : anchor.GetAllInTree<Label>()) text += " " + label->Text();
            text += "\n";
        }
        return fmt::format("{}waiting {:d}, {} objects", text, bool(World::Find("ConnectBlind")),
                           World::ObjectCount());
    }
};

TEST_P(HostileGuest, CannotChangeWhatTheMasterDecides) {
    const Run honest = PlayMatch(nullptr);
    const std::size_t honestDecidedAt = m_decidedAt;
    EXPECT_FALSE(Logged("Refused")) << "the honest guest was held back";
    Restart();
    RegisterContent();
    StartRelay();
    const Run attacked = PlayMatch(&GetParam());

    const auto outcome = [](const CEventFinishGame& result) {
        return std::tuple(result.eWinTeam, result.eBaseOccu, result.eTopTower, result.eBotTower);
    };
    ASSERT_EQ(honest.results.size(), 1u) << "the honest match was not decided";
    EXPECT_EQ(honest.results[0].eBaseOccu, kBlue) << "Red's base should have fallen";
    EXPECT_EQ(m_decidedAt, honestDecidedAt);
    ASSERT_EQ(attacked.results.size(), 1u);
    EXPECT_EQ(outcome(attacked.results[0]), outcome(honest.results[0]));
    // Nothing that the guest said was acted on, so the two runs agree bit for bit.
    for (std::size_t second = 0; second < std::min(honest.seconds.size(), attacked.seconds.size());
         ++second) {
        ASSERT_EQ(attacked.seconds[second], honest.seconds[second]) << "at second " << second + 1;
    }
    EXPECT_EQ(attacked.seconds.size(), honest.seconds.size());
    EXPECT_LE(CountLogged("now that the match is decided"), 1) << "once for his summoner";
    for (const std::string_view why : GetParam().toldOnce) EXPECT_EQ(CountLogged(why), 1) << why;
    EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::HasSubstr("abandoned"))));
}

INSTANTIATE_TEST_SUITE_P(Attacks, HostileGuest, testing::ValuesIn(kAttacks),
                         [](const auto& attack) { return std::string(attack.param.name); });

/// Each play alone, at a moment when it breaks that one rule of the hand and no other.
TEST_F(Hostile, APlayThatTheGuestsHandCannotMakeIsRefused) {
    RoomPeer& guest = StartAgainstGuest();
    const int own = Summoner(kRed).ViewID;
    // They show the levels of the fox and the sloth cards, and of a card of another deck.
    SpawnDummy(kRed, kFox, -3, -9);
    SpawnDummy(kRed, kSloth, 3, -9.5f);
    SpawnDummy(kRed, 1013, 0, -10);
    const auto say = [&](NetValues arguments, std::string_view call = "RpcSpawnCard") {
        guest.Call(own, std::string(call), std::move(arguments));
        Step();
    };
    const auto expectRefused = [&](const UnfairPlay& play) {
        const std::string before = Roster();
        say(play.arguments, play.call);
        EXPECT_EQ(Roster(), before) << play.name;
    };
    const auto refuse = [&](const char* name, std::string_view call, NetValues arguments) {
        expectRefused({name, call, std::move(arguments), ""});
    };
    const auto waitForPoints = [&](int points) { RunFor(3 * points + 0.1); };

    // Six points, and nothing cooling down.
    for (const UnfairPlay& play : AlwaysUnfair()) expectRefused(play);

    say({kRed, kFox, 1}, "RpcUpgradeUnit");
    say({kRed, kFox, 2}, "RpcUpgradeUnit");
    waitForPoints(3);
    say({kRed, kFox, 3}, "RpcUpgradeUnit");
    waitForPoints(2);
    refuse("a level-up beyond the card's highest", "RpcUpgradeUnit", {kRed, kFox, 4});
    EXPECT_EQ(Creatures(kRed)[0]->m_nLevel, 3);

    waitForPoints(4);
    const Points lanes = Entities().GetMinionStarts(kRed, false);
    const std::size_t fielded = Creatures(kRed).size();
    say({kRed, kFox, 3, kHome});
    refuse("a card still cooling down", "RpcSpawnCard", {kRed, kFox, 3, kHome});
    say({kRed, 2, 0, lanes}, "RpcSpawnMinion");
    refuse("a wave still cooling down", "RpcSpawnMinion", {kRed, 2, 0, lanes});
    // One point of debt is allowed.
    say({kRed, kDragonfly, 0, kHome});
    EXPECT_EQ(Creatures(kRed).size(), fielded + 4) << "a fair play was refused";
    refuse("a card that he cannot pay for", "RpcSpawnCard", {kRed, kSloth, 0, kHome});
    refuse("a level-up that he cannot pay for", "RpcUpgradeUnit", {kRed, kSloth, 1});

    // The match goes on, and each kind of refusal was told once.
    waitForPoints(5);
    say({kRed, kSloth, 0, kHome});
    EXPECT_EQ(Creatures(kRed).size(), fielded + 5);
    refuse("a wave that he cannot pay for", "RpcSpawnMinion", {kRed, 2, 0, lanes});
    for (const std::string_view why :
         {kOtherLevel, kOtherDeck, kOutside, kOffLanes, kNotNext, kAtTop, kCooling, kDear, kDearLevel}) {
        EXPECT_EQ(CountLogged(why), 1) << why;
    }
}

/// Refused plays take no room: a flood of them in one frame leaves his fair play and wave their places.
TEST_F(Hostile, RefusedPlaysTakeNoRoomFromTheCreatureCap) {
    RoomPeer& guest = StartAgainstGuest();
    const int own = Summoner(kRed).ViewID;
    const Points lanes = Entities().GetMinionStarts(kRed, false);
    std::vector<NetValues> refused(HandKeeper::kMostCreatures, NetValues{kRed, 1013, 0, kHome});
    guest.CallMany(own, "RpcSpawnCard", refused);
    guest.CallMany(own, "RpcSpawnMinion",
                   std::vector<NetValues>(HandKeeper::kMostCreatures, {kRed, 2, 0, Points{kHome, kHome}}));
    guest.Call(own, "RpcSpawnCard", {kRed, kFox, 0, kHome});
    guest.Call(own, "RpcSpawnMinion", {kRed, 2, 0, lanes});
    Step(2);
    EXPECT_EQ(Creatures(kRed).size(), 3u) << "a fair play or wave found no room";
    EXPECT_FALSE(Logged("it would field more than"));
}

/// His area grows with the lane towers that he holds, and keeps a lost tower's patch for as long as the
/// news of the loss may take to reach him and his play to come back.
TEST_F(Hostile, AGuestPlaysInThePatchOfATowerOnlyWhileHeHoldsIt) {
    RoomPeer& guest = StartAgainstGuest();
    const int own = Summoner(kRed).ViewID;
    const Vec3 topPatch{3, Field::kGroundY, -4};
    const auto taken = [&](int key) {
        const std::size_t before = Creatures(kRed).size();
        guest.Call(own, "RpcSpawnCard", {kRed, key, 0, topPatch});
        Step();
        return Creatures(kRed).size() > before;
    };
    Entities().TowerTop->ChangeTeam(kBlue);
    Step();
    EXPECT_FALSE(taken(kFox)) << "played by a tower of the other side";
    Entities().TowerTop->ChangeTeam(kRed);
    Step();
    EXPECT_TRUE(taken(kFox)) << "refused by his own tower";
    Entities().TowerTop->ChangeTeam(kBlue);
    RunFor(HandKeeper::kAreaGraceSeconds - 0.5);
    EXPECT_TRUE(taken(kDragonfly)) << "refused before he could have heard of the loss";
    RunFor(1.5);
    ASSERT_FALSE(Logged(kCooling) || Logged(kDear));
    EXPECT_FALSE(taken(kFox)) << "the patch stayed his";
    EXPECT_EQ(CountLogged(kOutside), 1);
    // Won back, and a play there heard in the very next frame, before the master's hands look at the towers.
    Entities().TowerTop->ChangeTeam(kRed);
    EXPECT_TRUE(taken(kFox)) << "refused by a tower that he had just won";
}

/// Whoever comes to a seat that its player left has no seat of his own: he is dealt neither a fresh hand,
/// which leaving would buy, nor what is left of the hand of the player before him.
TEST_F(Hostile, AStrangerInALeftSeatIsDealtNoHand) {
    RoomPeer& guest = StartAgainstGuest();
    RunFor(1);
    const std::size_t fielded = Creatures(kRed).size();
    guest.Call(Summoner(kRed).ViewID, "RpcSpawnCard", {kRed, kSloth, 0, kHome});
    Step();
    ASSERT_EQ(Creatures(kRed).size(), fielded + 1) << "a fair play was refused";
    guest.Leave();
    Step(2);

    RoomPeer stranger(m_relay->Port());
    ASSERT_TRUE(stranger.JoinRoom(kRoomName));
    const int seat = stranger.CreateOwnObject("Prefabs/PrefSummoner", {0, 1000, 0}, {kRed});
    Step();
    ASSERT_EQ(Summoner(kRed).ViewID, seat) << "the stranger has no summoner";
    // His hand would take each of these but for the seat: a fresh one has six points and the sloth ready,
    // and the guest's has both back after a while.
    for (const double wait : {0.0, 3.0 * 5}) {
        RunFor(wait);
        stranger.Call(seat, "RpcSpawnCard", {kRed, kSloth, 0, kHome});
        stranger.Call(seat, "RpcSpawnMinion", {kRed, 2, 0, Entities().GetMinionStarts(kRed, false)});
        stranger.Call(seat, "RpcUpgradeUnit", {kRed, kSloth, 1});
        Step();
        EXPECT_EQ(Creatures(kRed).size(), fielded + 1) << "the stranger played after " << wait << " s";
        for (const auto& sloth : Entities().FindControllerListByKey(kRed, kSloth)) {
            EXPECT_EQ(sloth->m_nLevel, 0) << "the stranger raised the sloth after " << wait << " s";
        }
    }
    EXPECT_TRUE(Logged("he has no seat in this match"));
}

/// The master decides the match, so all that is asked here is that the client lives through it, also once
/// it has taken over what he left behind.
class HostileMaster : public Hostile, public testing::WithParamInterface<unsigned> {
protected:
    /// What an honest master sends to create each kind of object. Leaves a fresh engine behind.
    std::vector<wire::Create> RecordCreations() {
        StartBattle();
        RoomPeer& witness = AddGuest();
        Summoner(kRed).SpawnMinion(2, 0, {kSpot});
        FillField();
        RunFor(6);
        std::vector<wire::Create> creations = witness.Take<wire::Create>();
        std::set<std::string> paths;
        std::erase_if(creations, [&](const wire::Create& create) {
            return create.owner != wire::kRoomOwner || !paths.insert(create.path).second;
        });

        Restart();
        RegisterContent();
        StartRelay();
        return creations;
    }
};

TEST_P(HostileMaster, AbsurdValuesLeaveTheClientRunning) {
    const std::vector<wire::Create> creations = RecordCreations();
    RoomPeer& host = StartAgainstHost();
    Exaggerator exaggerate(GetParam());

    for (const wire::Create& create : creations) host.Send(create);
    int view = wire::kViewBlock + wire::kViewBlock / 2;
    for (wire::Create create : creations) {
        create.view = ++view;
        create.data = ToWire(exaggerate(FromWire(create.data)));
        create.pose = ToWire(exaggerate(PositionOf(create.pose)), {});
        host.Send(create);
    }
    Step();

    for (const RemoteCall& call : kCalls) {
        // A finished match would leave nothing to take over.
        if (call.name == "RpcFinishGame" && GetParam() % 4 != 0) continue;
        for (const Ref<NetView>& taker : Takers(call.name)) {
            host.Call(taker->Id(), std::string(call.name), exaggerate(call.arguments));
        }
        Step(2);
    }
    for (const Ref<NetView>& each : World::FindComponents<NetView>()) {
        host.Move(each->Id(), exaggerate(each->Obj().Position()), Quat(0, 0, 0, 0));
    }
    RunFor(0.5);
    host.Leave();
    RunFor(4);

    EXPECT_TRUE(Room::IsMaster());
    for (const auto& entity : Entities().AllControllers()) {
        EXPECT_TRUE(IsFinite(entity->GetPosition())) << entity->Obj().Name();
    }
    EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::HasSubstr("abandoned"))));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileMaster, testing::Values(1u, 28u, 38u));

}  // namespace
}  // namespace wl
