/*
 * Forwards the public room functions to the one `RoomClient` system and keeps no state of its own.
 * The ways into a room differ in the mode they put into one request to `Enter`. Questions about
 * the room read the client's membership, which is all zero outside one, and object functions go on
 * to the client's `objects`.
 */
#include "engine/room/room.h"

#include "engine/room/room_client.h"

namespace wl {
namespace {

using Mode = wire::EnterRoom::Mode;

RoomClient& Client() { return GetSystem<RoomClient>(); }

}  // namespace

Room::Notifications& Room::Events() { return Client().events; }

// Read when `Connect` makes its link, so a link that is already open stays where it is.
void Room::SetAddress(std::string host, int port) {
    Client().host = std::move(host);
    Client().port = port;
}

// Looked at when the server's welcome arrives, so it still counts if set after `Connect`.
void Room::SetAutoJoinLobby(bool automatic) { Client().autoJoinLobby = automatic; }

bool Room::Connect(std::string version, std::string user) {
    return Client().Connect(std::move(version), std::move(user));
}
void Room::Disconnect() { Client().Disconnect(); }

Room::State Room::CurrentState() { return Client().State(); }

bool Room::IsConnected() {
    const State state = CurrentState();
    return state != State::Disconnected && state != State::Connecting && state != State::Disconnecting;
}

bool Room::JoinLobby() { return Client().JoinLobby(); }
const std::vector<Room::Listing>& Room::List() { return Client().List(); }

bool Room::Create(std::string name, int maxPlayers) {
    return Client().Enter({Mode::Create, std::move(name), maxPlayers});
}
bool Room::Join(std::string name) { return Client().Enter({Mode::Join, std::move(name)}); }
bool Room::JoinOrCreate(std::string name, int maxPlayers) {
    return Client().Enter({Mode::JoinOrCreate, std::move(name), maxPlayers});
}
bool Room::JoinRandom() { return Client().Enter({Mode::JoinAny}); }

// Players count from 1, so 0 means no room. After `Disconnect` this stays true until the next
// delivery clears the membership.
bool Room::IsInRoom() { return LocalPlayer() != 0; }
const std::string& Room::Name() { return Client().Membership().name; }
int Room::LocalPlayer() { return Client().Membership().player; }
const std::vector<int>& Room::OtherPlayers() { return Client().Membership().others; }
int Room::Master() { return Client().Membership().master; }
// Outside a room both numbers are 0 and would compare equal, hence the first test.
bool Room::IsMaster() { return IsInRoom() && Master() == LocalPlayer(); }

Ref<Object> Room::CreateOwnObject(std::string_view path, const Vec3& position, const Quat& rotation,
                                  NetValues data) {
    return Client().objects.Create(path, position, rotation, std::move(data), LocalPlayer());
}

Ref<Object> Room::CreateRoomObject(std::string_view path, const Vec3& position, const Quat& rotation,
                                   NetValues data) {
    return Client().objects.Create(path, position, rotation, std::move(data), wire::kRoomOwner);
}

void Room::Destroy(Object& object) {
    const Ref<NetView> view = object.Get<NetView>();
    // An object without a view is unknown to the room and goes on this client alone.
    view ? Client().objects.Destroy(*view) : object.Destroy();
}

Ref<Object> Room::Find(int viewId) {
    const Ref<NetView> view = Client().objects.Find(viewId);
    return view ? &view->Obj() : nullptr;
}

}  // namespace wl
