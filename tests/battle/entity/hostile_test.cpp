// An opponent who says whatever the relay lets through.

#include <cfloat>
#include <climits>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/entity/base_tower_controller.h"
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
    {"RpcSpawnMinion", Sender::Owner, {kRed, 2, 0, Points{kSpot}}},
    {"RpcSpawnCard", Sender::Owner, {kRed, kFox, 0, kSpot}},
    {"RpcUpgradeUnit", Sender::Owner, {kRed, kSloth, 3}},
    {"RpcPlayEmoticon", Sender::Owner, {kRed, 1}},
    {"RpcHeartBeat", Sender::Owner, {}},
    {"RpcPause", Sender::Owner, {false}},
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

/// What the guest knows when he speaks, and how he speaks to the master.
struct Guest {
    RoomPeer& peer;
    int summoner;             ///< His own.
    std::vector<int> others;  ///< Summoners that he made beside it.
    int frame = 0;
    int fps = 30;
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

/// Twenty thousand a second, after the one a frame that he may show.
void FloodEmoticons(Guest& guest) {
    constexpr int kEmoticonsPerSecond = 20'000;
    std::vector<NetValues> flood;
    for (int i = 0; i < kEmoticonsPerSecond / guest.fps; ++i) flood.push_back({kRed, 5002 + i % 10});
    guest.peer.CallMany(guest.summoner, "RpcPlayEmoticon", flood);
}

/// Between the fall of a base and the result: fresh units at the top tower, waves and upgrades.
void PlayAfterTheFall(Guest& guest) {
    if (!guest.fallen) return;
    const Vec3 tower = Field::kTopTower + Vec3(0, 0, -1);
    guest.peer.Call(guest.summoner, "RpcSpawnCard", {kRed, kFox, 3, tower});
    guest.peer.Call(guest.summoner, "RpcSpawnMinion", {kRed, 2, 3, Points{tower, tower}});
    guest.peer.Call(guest.summoner, "RpcUpgradeUnit", {kRed, kSloth, 3});
}

const Attack kAttacks[] = {
    {"EveryCallToEveryObject", SayEverything}, {"Pauses", Pause},
    {"EmoticonFloods", FloodEmoticons},        {"PlaysAfterAFall", PlayAfterTheFall},
    {"ASecondSummoner", nullptr, kRed},        {"ASummonerOfTheMastersSide", nullptr, kBlue},
    {"ANeutralSummoner", nullptr, kNeutral},
};

/// One match, seen by the master: the same plays at the same frames, with or without an attack. Both times
/// the guest also does what an honest one does: a heartbeat each second, and an emoticon each frame, the
/// most that his side may show.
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
            if (frame % (5 * m_fps) == 0 && second < 20) PlayBothSides(guest);
            if (frame % m_fps == 0) peer.Call(guest.summoner, "RpcHeartBeat");
            peer.Call(guest.summoner, "RpcPlayEmoticon", {kRed, 5001});
            if (attack) Strike(*attack, guest);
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

    /// Blue storms Red's base; Red defends it.
    void PlayBothSides(Guest& guest) {
        for (const float x : {-2.f, 0.f, 2.f}) {
            Summoner(kBlue).SpawnCard(kSloth, 3, {x, Field::kGroundY, -6});
            Summoner(kBlue).SpawnCard(kFox, 3, {x + 1, Field::kGroundY, -5});
        }
        guest.peer.Call(guest.summoner, "RpcSpawnCard", {kRed, kFox, 0, Vec3(1, Field::kGroundY, -3)});
        guest.peer.Call(guest.summoner, "RpcSpawnMinion", {kRed, 2, 0, Points{Vec3(0, Field::kGroundY, -4)}});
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
    EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::HasSubstr("abandoned"))));
}

INSTANTIATE_TEST_SUITE_P(Attacks, HostileGuest, testing::ValuesIn(kAttacks),
                         [](const auto& attack) { return std::string(attack.param.name); });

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
