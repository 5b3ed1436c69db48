#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/room/net_value.h"
#include "engine/world/callback.h"
#include "engine/world/object.h"

/// The client of the room service. Requests return at once; their outcome comes through `Events()` at the
/// start of a later frame, on a virtual clock the very next. A request that does not fit the present state
/// is logged and false.
namespace wl::Room {

enum class State {
    Disconnected,
    Connecting,
    ConnectedToMaster,
    JoiningLobby,
    InLobby,
    EnteringRoom,
    InRoom,
    Disconnecting,
};

struct Listing {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
};

/// Players are known by their number in the room, from 1 in order of entry.
struct Notifications {
    Signal<> connected;
    Signal<> connectedToMaster;  ///< Follows `connected`, unless the lobby is joined automatically.
    Signal<const std::string&> connectFailed;  ///< With the cause; `disconnected` follows.
    Signal<> joinedLobby;
    Signal<> createdRoom;  ///< `joinedRoom` follows.
    Signal<> joinedRoom;
    Signal<> createFailed;
    Signal<> joinFailed;
    Signal<> randomJoinFailed;
    Signal<int> playerJoined;
    Signal<int> playerLeft;      ///< His own objects have gone with him.
    Signal<int> masterSwitched;  ///< With the new master; ahead of the old one's `playerLeft`.
    Signal<> leftRoom;           ///< All created objects are gone; those placed in the scene stay.
    Signal<> disconnected;       ///< Whoever caused it; after `leftRoom` if there was a room.
};
Notifications& Events();

// Connection

void SetAddress(std::string host, int port);
/// Off unless set.
void SetAutoJoinLobby(bool automatic);

/// Only clients of the same version meet. `user` is a secret by which the server may know who this is,
/// such as the push service's token; it is not shown to other players.
bool Connect(std::string version = {}, std::string user = {});
/// Also the way to leave a room. What was sent before still arrives.
void Disconnect();

State CurrentState();
bool IsConnected();

// Lobby

bool JoinLobby();
/// The open rooms, as last heard in the lobby.
const std::vector<Listing>& List();

bool Create(std::string name, int maxPlayers);
bool Join(std::string name);
bool JoinOrCreate(std::string name, int maxPlayers);
bool JoinRandom();

// In a room. Outside one these read as false, empty or 0.

bool IsInRoom();
const std::string& Name();
int LocalPlayer();
const std::vector<int>& OtherPlayers();
/// The player who has been in the room longest.
int Master();
bool IsMaster();

/// Creates a copy of the template on every client, those who join later included; here at once, with the
/// first-frame call still to come. It leaves with this player. Empty, with a line in the log, when refused.
Ref<Object> CreateOwnObject(std::string_view path, const Vec3& position, const Quat& rotation = {},
                            NetValues data = {});
/// The same for an object that belongs to the room and passes from master to master. Master only.
Ref<Object> CreateRoomObject(std::string_view path, const Vec3& position, const Quat& rotation = {},
                             NetValues data = {});
/// Destroys an object that this client controls on every client. A second time it does nothing.
/// A created object that its controller loses otherwise, as to a scene load, also goes everywhere.
void Destroy(Object& object);

/// The object with that view id, if it is in the room.
Ref<Object> Find(int viewId);

}  // namespace wl::Room
