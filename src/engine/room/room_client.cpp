/*
 * Leads the connection through its states. A request checks the present state, sends its message
 * and moves to a waiting state; `OnDeliver` later hands each answer to a `Receive`, which updates
 * state and membership before it raises events, so that handlers may make the next request.
 * Messages about objects pass on to `objects`, whose poses go out in `OnLateFrame`.
 */
#include "engine/room/room_client.h"

#include "engine/world/clock.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"

namespace wl {
namespace {

using Mode = wire::EnterRoom::Mode;

constexpr double kPoseInterval = 0.1;
constexpr double kPoseIntervalAlone = 1;  // Only so that a late joiner finds things roughly in place.
// Rounding may leave a difference just short of the interval: 0.09999 still counts as 0.1 instead
// of waiting another frame.
constexpr double kTimeTolerance = 1e-4;

}  // namespace

bool RoomClient::Expect(bool allowed, const char* request) const {
    if (!allowed) Log::Warning("The room service cannot {} in the state {}", request, EnumName(m_state));
    return allowed;
}

bool RoomClient::Connect(std::string version, std::string user) {
    if (!Expect(m_state == Room::State::Disconnected, "connect")) return false;
    m_state = Room::State::Connecting;
    m_link = std::make_unique<wire::Link>(host, port);
    Send(wire::Hello{.version = std::move(version), .user = std::move(user)});
    return true;
}

// The room stays as it is until the next delivery, so that the rest of this frame sees one world.
void RoomClient::Disconnect() {
    if (!m_link) return;
    m_state = Room::State::Disconnecting;
    m_link->Close();
}

bool RoomClient::JoinLobby() {
    if (!Expect(m_state == Room::State::ConnectedToMaster, "join the lobby")) return false;
    m_state = Room::State::JoiningLobby;
    return Send(wire::JoinLobby{});
}

bool RoomClient::Enter(const wire::EnterRoom& request) {
    const bool isReady = m_state == Room::State::ConnectedToMaster || m_state == Room::State::InLobby;
    // The state test comes first because `Send` needs a link. The state changes after sending, so
    // a request that is too large leaves it as it was.
    if (!Expect(isReady, "enter a room") || !Send(request)) return false;
    m_stateBeforeEntering = std::exchange(m_state, Room::State::EnteringRoom);
    m_enterMode = request.mode;
    return true;
}

void RoomClient::OnDeliver() {
    if (m_closingLink && m_closingLink->HasEnded()) m_closingLink.reset();
    if (!m_link) return;

    // Alone in a room nothing is due, and a newcomer is announced before he is answered.
    const bool isAlone = m_state == Room::State::InRoom && !IsShared();
    if (Engine::Current().Def().virtualClock && !isAlone) {
        m_link->CatchUp();
    } else {
        m_link->Serve();
    }

    // Asked before the messages are handled: a handler may serve the link again, and an end first
    // seen then must wait until what came with it has been taken.
    const bool hasEnded = m_link->HasEnded();
    for (const wire::Message& message : m_link->TakeReceived()) {
        // Once a handler has disconnected, the rest is dropped; an `Entered` among it would
        // otherwise set the state back to `InRoom`.
        if (m_state == Room::State::Disconnecting) break;
        Guarded([&] { std::visit([this](const auto& content) { Receive(content); }, message); });
    }
    if (hasEnded || m_state == Room::State::Disconnecting) EndConnection();
}

void RoomClient::OnLateFrame() {
    const double interval = IsShared() ? kPoseInterval : kPoseIntervalAlone;
    // A room for one sends no poses; a room for four sends them every second while this player is
    // alone, and every 0.1 seconds once another is there.
    if (CanBeJoined() && Clock::RealTime() - m_lastPoseTime + kTimeTolerance >= interval) {
        m_lastPoseTime = Clock::RealTime();
        objects.SendPoses();
    }
    if (IsShared()) Poll();
}

// What arrives here stays in the link until `OnDeliver` takes it, so no `Receive` runs in the
// middle of a frame.
void RoomClient::Poll() {
    if (m_link) m_link->Serve();
}

void RoomClient::Settle() {
    if (m_link) m_link->CatchUp();
}

void RoomClient::EndConnection() {
    if (Engine::Current().Def().virtualClock) m_link->CatchUp();
    const Room::State lastState = std::exchange(m_state, Room::State::Disconnected);
    // Cleared before the objects are removed: with `maxPlayers` at 0 their removal sends nothing,
    // and `m_link` is already empty by then.
    const bool wasInRoom = std::exchange(m_room, {}).player != 0;
    m_closingLink = std::move(m_link);
    m_list.clear();
    objects.RemoveCreated();
    objects.ForgetToldDrops();

    // Still `Connecting` means that no welcome came. If the game itself gave up, the state was
    // `Disconnecting` and no failure is told.
    if (lastState == Room::State::Connecting) {
        const std::string cause = fmt::format("no room service answers at {}:{}", host, port);
        Log::Warning("Could not connect: {}", cause);
        Guarded([&] { events.connectFailed(cause); });
    }
    if (wasInRoom) Guarded(events.leftRoom);
    events.disconnected();
}

void RoomClient::Receive(const wire::Welcome&) {
    m_state = Room::State::ConnectedToMaster;
    Guarded(events.connected);
    // A handler of `connected` may already have disconnected or made a request of its own, which
    // the automatic step must not disturb.
    if (m_state != Room::State::ConnectedToMaster) return;
    if (autoJoinLobby) {
        JoinLobby();
    } else {
        events.connectedToMaster();
    }
}

void RoomClient::Receive(const wire::RoomList& list) {
    m_list.clear();
    for (const auto& room : list.rooms) m_list.push_back({room.name, room.playerCount, room.maxPlayers});
    // Later lists refresh the listing without an event.
    if (m_state != Room::State::JoiningLobby) return;
    m_state = Room::State::InLobby;
    events.joinedLobby();
}

void RoomClient::Receive(const wire::Entered& entered) {
    // Objects are numbered from the player's block, which must exist.
    if (entered.player < 1 || entered.player > wire::kLastPlayer) {
        Log::Warning("The room service gave the player number {}, which has no views", entered.player);
        // The membership is still empty here, so `disconnected` will follow without `leftRoom`.
        return Disconnect();
    }
    m_state = Room::State::InRoom;
    m_room = entered;
    // Told drops are kept by player number, and the numbers start anew in each room.
    objects.ForgetToldDrops();
    if (entered.created) Guarded(events.createdRoom);
    events.joinedRoom();
}

void RoomClient::Receive(const wire::Refused& refused) {
    Log::Info("Could not enter the room: {}", refused.reason);
    // Back to the lobby or the master, so a handler can at once try another way in, such as
    // creating a room after a failed random join.
    m_state = m_stateBeforeEntering;
    if (m_enterMode == Mode::Create) return events.createFailed();
    if (m_enterMode == Mode::JoinAny) return events.randomJoinFailed();
    events.joinFailed();
}

void RoomClient::Receive(const wire::PlayerJoined& joined) {
    m_room.others.push_back(joined.player);
    // Makes every pose count as changed, so the next round also sends objects at rest, which the
    // newcomer has not heard of.
    objects.ForgetSentPoses();
    events.playerJoined(joined.player);
}

void RoomClient::Receive(const wire::PlayerLeft& left) {
    std::erase(m_room.others, left.player);
    // `exchange` returns the old master: if 1 leaves and 2 takes over, 1 differs from 2; if 3
    // leaves, 1 stays and nothing switched.
    const bool switched = std::exchange(m_room.master, left.master) != left.master;
    objects.RemoveOwnedBy(left.player);
    if (switched) Guarded([&] { events.masterSwitched(left.master); });
    events.playerLeft(left.player);
}

// Takes the messages without an overload above. `visit` must compile for every kind, so one that
// `objects` does not take either is silently ignored.
template <class Message>
void RoomClient::Receive(const Message& message) {
    if constexpr (requires { objects.Receive(message); }) objects.Receive(message);
}

}  // namespace wl
