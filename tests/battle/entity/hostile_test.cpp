// An opponent who says whatever the relay lets through.

#include <cfloat>
#include <climits>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/content.h"
#include "content/scenes/battlefield/layout.h"
#include "core/events/events.h"
#include "drive/battle_commands.h"
#include "engine/room/room_objects.h"
#include "engine/room/wire_values.h"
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
    {"RpcTraceEnd", Sender::Anyone, {}},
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

    static std::vector<Ref<NetView>> Takers(std::string_view call) {
        std::vector<Ref<NetView>> views = World::FindComponents<NetView>();
        std::erase_if(views, [&](const Ref<NetView>& view) {
            return std::ranges::count(RoomObjects::CallNames(view->Obj()), call) == 0;
        });
        return views;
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
