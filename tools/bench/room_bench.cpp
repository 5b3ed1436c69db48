/*
 * Times the frame of a game that owns a room with 30 moving, calling objects, and measures what a
 * guest receives from it. The relay runs within this process, and the guest is a bare link that
 * stores its messages until the end. With one player the guest says hello but does not enter, so
 * the same setup serves as the baseline.
 */
#include <benchmark/benchmark.h>

#include "base/files.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "engine/room/net_behaviour.h"
#include "engine/world/clock.h"
#include "engine/world/engine.h"
#include "engine/world/templates.h"
#include "protocol/link.h"
#include "server/rooms/relay.h"

namespace wl {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kWalkerCount = 30;

/// Always on the move, and hit once a second.
class Walker : public NetBehaviour {
public:
    Walker() {
        Handle("RpcHit", Sender::Master, &Walker::RpcHit);
        StreamPose();
    }

private:
    void OnFrame() override {
        Obj().SetRotation(YawRotation(static_cast<float>(Clock::Time()) * 20));
        Obj().SetPosition(Obj().Position() + Obj().Forward() * Clock::Delta());
        // The id shifts the frame, so that the walkers don't all call at once: one with id 7 calls
        // in frames 23, 53 and so on.
        if ((Clock::FrameCount() + View().Id()) % 30 == 0) CallAll("RpcHit", 120, "ef_hit");
    }
    void RpcHit(int, const std::string&) {}
};

/// The master's frame on the virtual clock, alone or with a guest; `payload` is in bytes a game second.
void RoomFrame(benchmark::State& state) {
    const server::Relay relay({});
    const TempFolder profile;
    Engine engine({.dataFolder = profile.Path()});
    Templates::Register("Walker", [](Object& root) { root.Add<Walker>(); });
    Room::SetAddress("127.0.0.1", relay.Port());
    Room::Connect();
    engine.Step(kFrame);
    Room::Create("arena", 2);
    engine.Step(kFrame);
    for (int i = 0; i < kWalkerCount; ++i) Room::CreateRoomObject("Walker", {i, 0, 0});

    wire::Link guest("127.0.0.1", relay.Port());
    guest.Send(wire::Hello{});
    if (state.range(0) > 1) guest.Send(wire::EnterRoom{.name = "arena"});
    guest.CatchUp();

    for ([[maybe_unused]] auto _ : state) engine.Step(kFrame);

    // What the last frames sent must reach the guest before its messages are counted. A full run's
    // 9000 frames make 300 game seconds to divide by, besides the two frames of setup.
    engine.Settle();
    guest.CatchUp();
    double bytes = 0;
    for (const wire::Message& message : guest.TakeReceived()) bytes += wire::Encode(message).size();
    state.counters["payload"] = bytes / Clock::Time();
}
WL_BENCHMARK(RoomFrame)
    ->ArgName("players")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(bench::Scaled(9000, 30))
    ->UseRealTime();

}  // namespace
}  // namespace wl
