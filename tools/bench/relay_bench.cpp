/*
 * Plays many two-player matches against a server process and measures how long calls take between
 * players, how much data arrives and how much memory the server needs at its peak. One thread does
 * all the playing: Crowd lets its Clients join one by one, then Play gives each a frame in turn
 * and meanwhile serves the sockets that have packets. Both ends of a call read the same clock, so
 * it carries its send time and the receiver subtracts that. The figures gather in a Tally handed
 * down through the calls.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/epoll.h>
#include <unistd.h>

#include "bench/guard.h"
#include "bench/quick_run.h"
#include "protocol/transport.h"
#include "support/server_process.h"

namespace wl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const int kMatches = bench::Scaled(200, 10);
const std::chrono::seconds kDuration = bench::Scaled<std::chrono::seconds>(20s, 2s);
constexpr auto kFrame = 33'333us;
// A fight of this size, with these rates, makes the 11 kB/s that a real one was measured at.
constexpr int kEntities = 30;
constexpr int kFramesPerPose = 3;
constexpr int kCallsPerFrame = 2;

const Clock::time_point kEpoch = Clock::now();

// An int, because it travels as a call's first argument, which Receive takes out with
// std::get<int>. That lasts for about 35 minutes after kEpoch.
int Microseconds() {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - kEpoch).count());
}

struct Tally {
    std::vector<int> latencies;  ///< Of the calls, in microseconds, from sender to receiver.
    double bytes = 0;
    double callsSent = 0;
};

/// A player without a thread of his own, so that one loop can serve hundreds as their packets arrive.
class Client {
public:
    Client(const ENetAddress& server, const std::string& room)
        : m_host(wire::OpenHost(nullptr, 1)),
          m_peer(enet_host_connect(m_host.get(), &server, 1, 0)),
          m_room(room) {}

    int Socket() const { return m_host->socket; }
    bool IsInRoom() const { return m_player != 0; }

    // Handles what has arrived, without waiting. enet_host_service also sends what is queued,
    // which is why PlayFrame ends with a call to this.
    void Serve(Tally& tally) {
        for (ENetEvent event; enet_host_service(m_host.get(), &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) throw std::runtime_error("a player was dropped");
            if (event.type == ENET_EVENT_TYPE_CONNECT) Greet();
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            tally.bytes += static_cast<double>(event.packet->dataLength);
            Receive(wire::Consume(event.packet).value(), tally);
        }
    }

    /// The master sends the fight; the guest only his heartbeat.
    void PlayFrame(int frame, Tally& tally) {
        const bool isMaster = m_player == 1;
        if (isMaster && frame % kFramesPerPose == 0) SendPoses(frame);
        const int calls = isMaster ? kCallsPerFrame : frame % 30 == 0;
        for (int i = 0; i < calls; ++i) Send(wire::Call{ViewOf(i), "RpcHitted", {Microseconds(), 1, 0, ""}});
        tally.callsSent += calls;
        Serve(tally);
    }

private:
    static int ViewOf(int entity) { return wire::kViewBlock + 1 + entity; }

    void Send(const wire::Message& message) {
        wire::Queue(*m_peer, wire::Encode(message), wire::IsReliable(message));
    }

    void Greet() {
        wire::Tune(*m_peer);
        Send(wire::Hello{});
        Send(wire::EnterRoom{wire::EnterRoom::Mode::JoinOrCreate, m_room, 2});
    }

    void Receive(const wire::Message& message, Tally& tally) {
        if (const auto* call = std::get_if<wire::Call>(&message)) {
            tally.latencies.push_back(Microseconds() - std::get<int>(call->arguments.front()));
        } else if (const auto* entered = std::get_if<wire::Entered>(&message)) {
            m_player = entered->player;
            // Only the player whose entry created the room makes the entities, so that the two
            // don't both create the same views.
            for (int i = 0; entered->created && i < kEntities; ++i) {
                Send(wire::Create{.view = ViewOf(i), .path = "Models/sloth_blue", .data = {1001, 1, 0}});
            }
        }
    }

    void SendPoses(int frame) {
        wire::Poses poses;
        const wire::Pose pose{{0.1f, 1.1f, static_cast<float>(frame) + 0.1f}, {0, 23170, 0, 23170}};
        for (int i = 0; i < kEntities; ++i) poses.byView.emplace_back(ViewOf(i), pose);
        Send(poses);
    }

    wire::Host m_host;
    ENetPeer* m_peer;
    std::string m_room;
    int m_player = 0;
};

class Crowd {
public:
    // Clients 2n and 2n + 1 share the room named n. Each must be in before the next one starts, so
    // that the even one creates the room. The traffic of joining goes to a Tally that is dropped.
    explicit Crowd(int port) {
        const ENetAddress server = wire::Resolve("127.0.0.1", port).value();
        Tally ignored;
        for (int i = 0; i < 2 * kMatches; ++i) {
            Client& client = m_clients.emplace_back(server, std::to_string(i / 2));
            // The index stands for the client, since a pointer would dangle once m_clients grows
            // and moves its elements.
            epoll_event watch{.events = EPOLLIN, .data = {.u32 = static_cast<std::uint32_t>(i)}};
            epoll_ctl(m_watcher, EPOLL_CTL_ADD, client.Socket(), &watch);
            while (!client.IsInRoom()) {
                client.Serve(ignored);
                ServeUntil(Clock::now() + 100us, ignored);
            }
        }
    }
    ~Crowd() { close(m_watcher); }

    /// The players' frames are spread evenly over a frame's length.
    Tally Play() {
        Tally tally;
        const Clock::time_point start = Clock::now();
        const int count = static_cast<int>(m_clients.size());
        // In a full run, 20 s hold 600 whole frames: 240,000 turns for 400 clients, one about
        // every 83 us. Due times count from `start`, so a late turn does not push back the later
        // ones. The client's index shifts its frame number, which keeps the masters from all
        // sending poses at once.
        for (int turn = 0; turn < kDuration / kFrame * count; ++turn) {
            ServeUntil(start + kFrame * turn / count, tally);
            m_clients[turn % count].PlayFrame(turn / count + turn % count, tally);
        }
        // Calls still under way get time to arrive, or they would count as undelivered.
        ServeUntil(Clock::now() + 200ms, tally);
        return tally;
    }

private:
    // Polls at least once even when `end` has passed, so that a loop running behind still
    // receives. Sockets beyond the 64 that fit are reported by the next wait, as the watch is
    // level-triggered.
    void ServeUntil(Clock::time_point end, Tally& tally) {
        std::array<epoll_event, 64> ready;
        do {
            const int count = epoll_wait(m_watcher, ready.data(), ready.size(), Clock::now() < end ? 1 : 0);
            for (int i = 0; i < count; ++i) m_clients[ready[i].data.u32].Serve(tally);
        } while (Clock::now() < end);
    }

    std::vector<Client> m_clients;
    int m_watcher = epoll_create1(EPOLL_CLOEXEC);
};

/// Of this thread's one child process.
double PeakMegabytesOfServer() {
    // The server must still be running and must have been started by this thread. VmHWM is in kB,
    // so 153,600 gives 150; without a child or that label the result is 0.
    std::string process;
    std::ifstream("/proc/thread-self/children") >> process;
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The goal is a p99 below 5 ms, in less than 200 MB. `payload` is in bytes a second for each match.
void RelayUnderTwoHundredMatches(benchmark::State& state) {
    ServerProcess server;
    Crowd crowd(server.Port());
    Tally tally;
    for ([[maybe_unused]] auto _ : state) tally = crowd.Play();

    std::vector<int>& latencies = tally.latencies;
    std::sort(latencies.begin(), latencies.end());
    state.counters["payload"] = tally.bytes / kMatches / kDuration.count();
    state.counters["undelivered"] = tally.callsSent - static_cast<double>(latencies.size());
    state.counters["p50_ms"] = latencies[latencies.size() / 2] / 1000.0;
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100] / 1000.0;
    state.counters["server_MB"] = PeakMegabytesOfServer();
}
WL_BENCHMARK(RelayUnderTwoHundredMatches)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wl
