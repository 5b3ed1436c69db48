// A guest who floods the master of a room with one call, from a process of his own, so that a benchmark of
// the master measures the master alone.
//
//   wildlanes-hostile-guest PORT ROOM KIND RATE
//
// He joins ROOM on the relay at PORT, creates his summoner as Red and says "ready". Each line then read on
// stdin starts RATE calls a second of that KIND for the number of seconds that it holds; "sent N" answers
// when they are over. The end of stdin ends him.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "base/team.h"
#include "support/room_peer.h"

namespace {

using namespace wl;

/// What he says: calls of his summoner's that the master must refuse or can only show.
struct Flood {
    std::string name;
    NetValues arguments;
};

const std::map<std::string, Flood>& Kinds() {
    static const std::map<std::string, Flood> kinds = {
        {"emoticons", {"RpcPlayEmoticon", {ETeam::Red, 5001}}},
        {"neutral-emoticons", {"RpcPlayEmoticon", {ETeam::Neutral, 5001}}},
        {"heartbeats", {"RpcHeartBeat", {}}},
        {"plays", {"RpcSpawnCard", {ETeam::Red, 1001, 1, Vec3(0, 1, -3)}}},
        {"level-ups", {"RpcUpgradeUnit", {ETeam::Red, 1001, 5}}},
    };
    return kinds;
}

/// In bursts every few milliseconds, each waiting for the relay, on the real clock.
long FloodFor(RoomPeer& guest, int summoner, const Flood& flood, int rate, double seconds) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kTick = std::chrono::milliseconds(5);
    const int perTick = std::max(1, rate / 200);
    const std::vector<NetValues> burst(static_cast<std::size_t>(perTick), flood.arguments);
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    long sent = 0;
    for (auto next = Clock::now(); next < end; next += kTick) {
        guest.CallMany(summoner, flood.name, burst);
        guest.Inbox().clear();
        sent += perTick;
        std::this_thread::sleep_until(next + kTick);
    }
    return sent;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || !Kinds().contains(argv[3])) {
        std::fprintf(stderr, "usage: wildlanes-hostile-guest PORT ROOM KIND RATE\n");
        return 2;
    }
    const Flood& flood = Kinds().at(argv[3]);
    const int rate = std::stoi(argv[4]);
    RoomPeer guest(std::stoi(argv[1]));
    if (!guest.JoinRoom(argv[2])) {
        std::fprintf(stderr, "could not join the room\n");
        return 1;
    }
    const int summoner = guest.CreateOwnObject("Prefabs/PrefSummoner", {0, 1000, 0}, {ETeam::Red});
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        const long sent = rate > 0 ? FloodFor(guest, summoner, flood, rate, std::stod(line)) : 0;
        std::cout << "sent " << sent << std::endl;
    }
    return 0;
}
