// An input is a row of steps, each choosing what the game does and holding a packet from a relay that
// may say anything. The engine's room and push services are the real ones, on a link without a socket.

#include "base/files.h"
#include "base/team.h"
#include "engine/room/net_behaviour.h"
#include "engine/services/prefs.h"
#include "engine/services/push_service.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/templates.h"
#include "fuzzer.h"
#include "net/records/json.h"
#include "net/records/push.h"
#include "protocol/link.h"

namespace wl::wire {
namespace {

/// What the relay sends next. Each link hears it once: the room's and the push service's.
std::string_view g_packet;
// Raised by Run once per step, so two steps with the same bytes still count as two packets. A new
// link's lastHeard is 0, which differs from every later number, so a link opened in mid-run can
// still hear the current packet.
int g_packetNumber = 0;

}  // namespace

// The state that stands where a socket would be: messages wait in received until TakeReceived, and
// hasEnded is set by Close and never cleared, so a link that has ended stays so.
class Link::Connection {
public:
    std::vector<Message> received;
    int lastHeard = 0;
    bool hasEnded = false;
};

Link::Link(const std::string&, int) : m_connection(std::make_unique<Connection>()) {}
Link::~Link() = default;
// Nothing leaves the process. Encoding still runs, so whatever the client tries to send is put
// through Encode, and a message over the size limit is reported as not sent.
bool Link::Send(const Message& message) { return Encode(message).size() <= kMaxMessageBytes; }
void Link::CatchUp() { Serve(); }
// The exchange leaves an empty list behind, so each message is handed out once.
std::vector<Message> Link::TakeReceived() { return std::exchange(m_connection->received, {}); }
void Link::Close() { m_connection->hasEnded = true; }
bool Link::HasEnded() const { return m_connection->hasEnded; }

void Link::Serve() {
    // The exchange notes the current number and yields the one before. With lastHeard 3 and packet
    // 4 it yields 3, so the packet is read; a second call yields 4 and returns. A link that has
    // ended does not touch lastHeard.
    if (HasEnded() || std::exchange(m_connection->lastHeard, g_packetNumber) == g_packetNumber) return;
    const std::optional<Message> message = Decode(g_packet);
    // Bytes that are no message end the link. What it received earlier can still be taken.
    if (!message) return Close();
    // The real link keeps its own echo to itself.
    if (!std::holds_alternative<Sync>(*message)) m_connection->received.push_back(*message);
}

}  // namespace wl::wire

namespace wl::fuzz {
namespace {

using namespace wire;

// The view number of the Probe that Run places by hand, which kCall looks up and one of the seeds
// calls.
constexpr int kTowerView = 5;

/// Takes every type of argument, and does to itself what the game's objects do.
class Probe final : public NetBehaviour {
public:
    // The names must match those in the Call messages of Seeds and in Act, and the parameters must
    // match the values sent with them.
    Probe() {
        Handle("Hit", Sender::Master, &Probe::Hit);
        Handle("Say", Sender::Owner, &Probe::Say);
        Handle("Die", Sender::Anyone, &Probe::Die);
        StreamPose();
        AllowPlayerOwner();
    }

private:
    void OnStart() override {
        ETeam team{};
        std::vector<int> rest;
        // The tower is placed by Run without creation data, so it has none to read. For others the
        // outcome is ignored, since a relay may send data that does not fit. The seeds' {red, 1,
        // 2} gives a team and then 1 and 2 as the rest.
        if (View().Id() != kTowerView) std::ignore = ReadData(team, RestOf(rest));
    }
    // Poses that came from the relay are checked here on each frame. An object of one's own also
    // moves by 1 along z, so that its pose keeps changing.
    void OnFrame() override {
        fuzz::Require(IsFinite(Obj().Position()) && std::isfinite(Obj().Rotation().w), "a pose is finite");
        if (IsMine()) Obj().SetPosition(Obj().Position() + Vec3(0, 0, 1));
    }

    void Hit(ETeam team, float damage, const Vec3& from, const std::vector<Vec3>&) {
        fuzz::Require(std::isfinite(damage) && IsFinite(from), "arguments are finite");
        // The plain number is what must not come back: a team 7 whose name reads "7" would end the
        // run.
        fuzz::Require(EnumName(team) != std::to_string(static_cast<int>(team)), "an enumerator has a name");
    }
    // Both of these change the world from inside a call: Say creates another Probe, and Die
    // destroys the very object whose call is being handled.
    void Say(const std::string&, bool, int) { Room::CreateRoomObject("Probe", {}, {}, {ETeam::Red}); }
    void Die() { Room::Destroy(Obj()); }
};

// The numbers are the first byte of a step, so a new order would change what saved inputs mean.
// kActionCount must stay last, as Run takes the choice modulo it.
enum Action { kWait, kConnect, kJoinLobby, kJoin, kCreateObject, kCall, kDisconnect, kActionCount };

// The input decides the order, so an action may come at a bad time, such as joining before
// connecting. kWait matches no branch and leaves the step to its packet.
void Act(std::size_t action) {
    if (action == kConnect) Room::Connect();
    if (action == kJoinLobby) Room::JoinLobby();
    if (action == kJoin) Room::JoinOrCreate("a", 2);
    if (action == kCreateObject) Room::CreateOwnObject("Probe", {}, {}, {ETeam::Blue});
    if (action == kDisconnect) Room::Disconnect();
    // The tower may be gone by now, since "Die" destroys it, so it is looked up again each time.
    if (const Ref<Object> tower = Room::Find(kTowerView); tower && action == kCall) {
        tower->Get<Probe>()->CallAll("Say", "text", true, 1);
    }
}

/// Reads the data as the game does: its key first, then the record that the key names.
void ReadPush(const wl::PushMessage& message) {
    const auto entry = message.data.find("data");
    if (entry == message.data.end()) return;
    // A record that cannot be read counts as a default PushBase, and its key then goes through the
    // same comparisons. The records' own results are ignored, because here reading them is the
    // whole trial.
    const int key = FromJson<PushBase>(entry->second).value_or(PushBase{}).key;
    if (key == kPushFriendlyBattle) std::ignore = FromJson<PushFriendlyBattle>(entry->second);
    if (key == kPushNotification) std::ignore = FromJson<PushNotification>(entry->second);
}

std::string Step(Action action, const Message& message) {
    return WithChoice(action, Encode(message)) + kMessageSeparator;
}

}  // namespace

std::vector<std::string> Seeds() {
    constexpr int kView = kViewBlock + 1;
    const int red = static_cast<int>(ETeam::Red);
    const std::string lobby = Step(kConnect, Welcome{}) + Step(kJoinLobby, RoomList{{{"a", 1, 2}}});
    // The order matters: Create makes the view that the calls and the poses after it name.
    const std::string play = Step(kCreateObject, Create{kView, 1, "Probe", {}, {red, 1, 2}}) +
                             Step(kCall, Call{kView, "Hit", {red, 0.5f, Point{}, std::vector<Point>(2)}, 1}) +
                             Step(kWait, Call{kView, "Say", {"text", true, 1}, 1}) +
                             Step(kWait, Poses{{{kView, {{1, 2, 3}, {0, 1, 0, 1}}}}});
    const std::string guest = lobby + Step(kJoin, Entered{"a", 2, false, 2, 1, {1}}) + play;
    return {
        lobby + Step(kJoin, Refused{"full"}) + Step(kDisconnect, Sync{}),
        lobby + Step(kJoin, Entered{"a", 2, true, 1, 1}) + Step(kCreateObject, PlayerJoined{2}) + play,
        guest + Step(kWait, PlayerLeft{1, 2}) + Step(kCall, Call{kTowerView, "Die", {}, 1}),
        guest + Step(kWait, Destroy{kView}) + Step(kDisconnect, Sync{}) + lobby,
        Step(kWait, Push{"server", {{"data", R"({"key":1,"room_name":"a","nickname":"Ann"})"}}}),
        Step(kWait, Push{"server", {{"data", R"({"key":2,"message":"\u00e9"})"}}}),
    };
}

void Run(std::string_view input) {
    static const TempFolder profile;
    Log::SetSink(
        [](Log::Level, std::string_view text) { Require(!text.starts_with("Call abandoned"), text); });
    Engine engine({.dataFolder = profile.Path()});
    Room::SetAddress("relay", 1);
    PushService::SetAddress("relay", 1);
    PushService::Subscribe({}, ReadPush);
    Templates::Register("Scenery", [](Object&) {});
    Templates::Register("Probe", [](Object& root) { root.Add<Probe>(); });
    Instantiate("Probe")->Get<NetView>()->PlaceInScene(kTowerView);

    // The action comes first, so that a link it opens can hear this step's packet as its answer,
    // as with kConnect and Welcome. The packet must be in place before its number goes up, and
    // both before the engine steps.
    for (std::string_view step : Split(input, kMessageSeparator)) {
        Act(TakeChoice(step, kActionCount));
        g_packet = step;
        ++g_packetNumber;
        engine.Step(0.1);
    }
    // The view points into the caller's input, which need not outlive this call.
    g_packet = {};
}

}  // namespace wl::fuzz
