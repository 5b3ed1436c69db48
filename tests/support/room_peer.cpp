#include "support/room_peer.h"

#include "engine/room/wire_values.h"
#include "engine/world/engine.h"

namespace wl {

RoomPeer::RoomPeer(int port, std::string version, std::string user) : m_link("127.0.0.1", port) {
    Send(wire::Hello{.version = std::move(version), .user = std::move(user)});
    Take<wire::Welcome>();
}

bool RoomPeer::CreateRoom(std::string name, int maxPlayers) {
    return Enter({wire::EnterRoom::Mode::Create, std::move(name), maxPlayers});
}

bool RoomPeer::JoinRoom(std::string name) { return Enter({wire::EnterRoom::Mode::Join, std::move(name)}); }

bool RoomPeer::Enter(const wire::EnterRoom& request) {
    Send(request);
    const auto answers = Take<wire::Entered>();
    if (!answers.empty()) m_player = answers.front().player;
    return !answers.empty();
}

void RoomPeer::Leave() {
    m_link.Close();
    m_link.CatchUp();
}

bool RoomPeer::IsDropped() {
    m_link.CatchUp();
    return m_link.HasEnded();
}

int RoomPeer::CreateOwnObject(std::string path, const Vec3& position, const NetValues& data) {
    return Create(m_player, std::move(path), position, data);
}

int RoomPeer::CreateRoomObject(std::string path, const Vec3& position, const NetValues& data) {
    return Create(wire::kRoomOwner, std::move(path), position, data);
}

int RoomPeer::Create(int owner, std::string path, const Vec3& position, const NetValues& data) {
    const int view = m_player * wire::kViewBlock + ++m_serial;
    Send(wire::Create{view, owner, std::move(path), ToWire(position, {}), ToWire(data)});
    return view;
}

void RoomPeer::Destroy(int view) { Send(wire::Destroy{view}); }

void RoomPeer::Call(int view, std::string name, const NetValues& arguments) {
    Send(wire::Call{view, std::move(name), ToWire(arguments)});
}

void RoomPeer::CallMany(int view, const std::string& name, const std::vector<NetValues>& arguments) {
    if (Engine::IsRunning()) Engine::Current().Settle();
    for (const NetValues& each : arguments)
        m_link.SendBytes(wire::Encode(wire::Call{view, name, ToWire(each)}));
    m_link.CatchUp();
}

void RoomPeer::Move(int view, const Vec3& position, const Quat& rotation) {
    Send(wire::Poses{{{view, ToWire(position, rotation)}}});
}

void RoomPeer::Send(const wire::Message& message) { SendBytes(wire::Encode(message)); }

void RoomPeer::SendBytes(std::string_view bytes) {
    if (Engine::IsRunning()) Engine::Current().Settle();
    m_link.SendBytes(bytes);
    m_link.CatchUp();
}

std::vector<wire::Message>& RoomPeer::Inbox() {
    if (Engine::IsRunning()) Engine::Current().Settle();
    m_link.CatchUp();
    for (wire::Message& message : m_link.TakeReceived()) m_inbox.push_back(std::move(message));
    return m_inbox;
}

std::vector<std::string> RoomPeer::TakeCallNames() {
    std::vector<std::string> names;
    for (const wire::Call& call : Take<wire::Call>()) names.push_back(call.name);
    return names;
}

}  // namespace wl
