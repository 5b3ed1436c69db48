#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// What the game and the relay say to each other: one message a packet, all on one ordered channel.
namespace wl::wire {

inline constexpr int kProtocol = 1;

inline constexpr std::size_t kMaxMessageBytes = 2048;  ///< Of a message to the relay.
inline constexpr std::size_t kMaxNameBytes = 64;       ///< Of a room name or a version.
inline constexpr std::size_t kMaxListedRooms = 50;
inline constexpr int kMaxPlayers = 8;

/// Players are numbered from 1 in order of entry; this number stands for the room itself.
inline constexpr int kRoomOwner = 0;
constexpr int MaxObjectsOf(int owner) { return owner == kRoomOwner ? 1024 : 64; }

/// Each player numbers the objects he creates from a block of his own, so that creating needs no answer.
/// The block below the first player's holds the objects placed in a scene.
inline constexpr int kViewBlock = 100'000;
/// The highest player number whose whole block of views an int can hold.
inline constexpr int kLastPlayer = std::numeric_limits<int>::max() / kViewBlock - 1;
constexpr int CreatorOf(int view) { return view / kViewBlock; }
constexpr bool IsSceneView(int view) { return view > 0 && view < kViewBlock; }

using Point = std::array<float, 3>;
using Value = std::variant<bool, int, float, std::string, Point, std::vector<Point>>;

struct Pose {
    Point position{};
    std::array<std::int16_t, 4> rotation{};  ///< A quaternion's x, y, z and w, times 32767.
    bool operator==(const Pose&) const = default;
};

// To the relay

/// Opens a room connection. Only clients of the same version see each other's rooms.
struct Hello {
    int protocol = kProtocol;
    std::string version;
    /// A secret by which the server may know whose connection this is, as a push subscription's token;
    /// empty for nobody in particular.
    std::string user;
};
struct JoinLobby {};
struct EnterRoom {
    enum class Mode { Create, Join, JoinOrCreate, JoinAny };
    Mode mode = Mode::Join;
    std::string name;
    int maxPlayers = 0;
};
/// Opens a push connection.
struct Subscribe {
    int protocol = kProtocol;
    std::string token;
};

// From the relay

struct Welcome {};
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
};
/// Answers `JoinLobby`, and comes again whenever it changes.
struct RoomList {
    std::vector<RoomInfo> rooms;
};
/// The room's live objects follow.
struct Entered {
    std::string name;
    int maxPlayers = 0;
    bool created = false;
    int player = 0;
    int master = 0;
    std::vector<int> others;
};
struct Refused {
    std::string reason;
};
struct PlayerJoined {
    int player = 0;
};
/// Follows everything that the player sent, so a leaving master's last words still count as the master's.
struct PlayerLeft {
    int player = 0;
    int master = 0;
};
struct Push {
    std::string from;
    std::vector<std::pair<std::string, std::string>> data;
};

// Both ways

struct Create {
    int view = 0;
    int owner = kRoomOwner;
    std::string path;
    Pose pose;
    std::vector<Value> data;
};
struct Destroy {
    int view = 0;
};
struct Call {
    int view = 0;
    std::string name;
    std::vector<Value> arguments;
    int sender = 0;  ///< Set by the relay.
};
struct Poses {
    std::vector<std::pair<int, Pose>> byView;
    /// Usually the next pose makes up for a lost one.
    bool reliable = false;
};
/// Echoed by the relay, behind all that it accepted before.
struct Sync {};

/// The position in this list is the message's number on the wire.
using Message = std::variant<Hello, JoinLobby, EnterRoom, Subscribe, Welcome, RoomList, Entered, Refused,
                             PlayerJoined, PlayerLeft, Push, Create, Destroy, Call, Poses, Sync>;

std::string Encode(const Message& message);
/// Nothing unless the bytes are exactly one well-formed message.
std::optional<Message> Decode(std::string_view bytes);

}  // namespace wl::wire
