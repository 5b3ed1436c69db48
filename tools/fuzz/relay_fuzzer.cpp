// An input is a row of steps, each choosing a peer and holding a packet from it. A packet that the relay
// does not take drops the peer, and the next one from it opens a new connection.

#include <algorithm>

#include "fuzzer.h"
#include "server/rooms/switchboard.h"

namespace wl::fuzz {
namespace {

using namespace wire;

constexpr std::size_t kPeers = 4;

/// Holds the relay to what clients take on trust.
class Listener final : public server::Peer {
public:
    // Each message is checked twice: that it survives encoding, then by the Hear for its type.
    // Types without a Hear of their own go to the one that takes anything.
    void Send(const Message& message) override {
        Require(Decode(Encode(message)).has_value(), "a client can read whatever the relay sends");
        std::visit([this](const auto& content) { Hear(content); }, message);
    }
    void Answer(const Message& message) override { Send(message); }
    void Report(std::string_view) override {}

private:
    void Hear(const Entered& entered) {
        // Entering a room replaces all that was known of an earlier one. Both members must be set
        // before Master is asked.
        m_others = {entered.others.begin(), entered.others.end()};
        m_player = entered.player;
        // The others do not include this player, hence less than: a room for 3 has at most 2
        // others.
        Require(std::ssize(m_others) < entered.maxPlayers, "a room keeps to its limit");
        Require(entered.master == Master(), "the oldest player is the master");
    }
    void Hear(const PlayerJoined& joined) { Require(m_others.insert(joined.player).second, "he is new"); }
    void Hear(const PlayerLeft& left) {
        // The player must be erased before Master is asked. If 1 leaves a room of 1, 2 and 3,
        // player 2 is left with {3} and expects min(2, 3) = 2 as the master.
        Require(m_others.erase(left.player) == 1, "who leaves was there");
        Require(left.master == Master(), "the oldest player becomes the master");
    }
    void Hear(const Create& create) {
        // Owner and creator are checked apart, because a player may create a view that belongs to
        // the room.
        Require(create.owner == kRoomOwner || m_others.contains(create.owner), "the owner is another player");
        Require(CreatorOf(create.view) > 0 && CreatorOf(create.view) != m_player, "the view is another's");
    }
    void Hear(const Call& call) { Require(m_others.contains(call.sender), "the sender is another player"); }
    void Hear(const auto&) {}

    // The oldest is taken to be the one with the lowest number. The set is ordered, so its first
    // element is the lowest of the others.
    int Master() const { return m_others.empty() ? m_player : std::min(m_player, *m_others.begin()); }

    std::set<int> m_others;
    int m_player = 0;
};

std::string From(std::size_t peer, const Message& message) {
    return WithChoice(peer, Encode(message)) + kMessageSeparator;
}

}  // namespace

std::vector<std::string> Seeds() {
    using enum EnterRoom::Mode;
    const std::vector<Value> values{true, 7, 0.5f, "text", Point{1, 2, 3}, std::vector<Point>(2)};
    const std::string greetings = From(0, Hello{}) + From(1, Hello{}) + From(2, Hello{});
    // Peers 0 and 1 share a room with three places while peer 2 waits in the lobby, so one place
    // stays free for a seed that joins any room.
    const std::string room =
        greetings + From(2, JoinLobby{}) + From(0, EnterRoom{Create, "a", 3}) + From(1, EnterRoom{Join, "a"});
    // The name wire::Create is written out because the using enum above brings in a Create that is
    // a way of entering a room.
    const std::string play = From(0, wire::Create{kViewBlock + 1, kRoomOwner, "Unit", {}, values}) +
                             From(1, wire::Create{2 * kViewBlock + 1, 2, "Summoner"}) +
                             From(1, Call{kViewBlock + 1, "Hit", values}) +
                             From(0, Poses{{{kViewBlock + 1, {}}, {5, {}}}}) + From(0, Destroy{5});
    // The last seed has peers step out of their part: peer 0 sends Welcome, which is the relay's
    // to send, and peer 1 destroys the view that peer 0 created.
    return {
        From(3, Subscribe{.token = "token"}) + From(3, Sync{}),
        greetings + From(0, EnterRoom{JoinOrCreate, "a", 2}) + From(1, EnterRoom{JoinOrCreate, "b", 1}),
        room + play + From(2, EnterRoom{JoinAny}) + From(1, Destroy{2 * kViewBlock + 1}),
        room + play + From(0, Welcome{}) + From(1, Destroy{kViewBlock + 1}) + From(2, Sync{}),
    };
}

void Run(std::string_view input) {
    // A low limit, so that a short input can reach it.
    const server::RelayDef def{.maxRooms = 2};
    server::Switchboard switchboard(def);
    std::array<std::unique_ptr<Listener>, kPeers> peers;

    for (std::string_view packet : Split(input, kMessageSeparator)) {
        // A reference to the slot, so that the reset below empties it and the next packet from
        // this peer starts with a fresh Listener.
        auto& peer = peers[TakeChoice(packet, kPeers)];
        if (!peer) peer = std::make_unique<Listener>();
        // An oversized packet is not decoded at all, and drops its peer like an unreadable one.
        const auto message = packet.size() <= kMaxMessageBytes ? Decode(packet) : std::nullopt;
        if (!message || !switchboard.Receive(*peer, *message)) {
            // The switchboard knows the peer by reference, so it must let go before the Listener
            // is destroyed.
            switchboard.Remove(*peer);
            peer.reset();
        }
        // Run after every packet, dropped ones included, so that what it sends to the remaining
        // peers is checked by their Listeners too.
        switchboard.RefreshLobbies();
        switchboard.PushReceivers("token");
    }
}

}  // namespace wl::fuzz
