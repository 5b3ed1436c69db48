#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include "base/files.h"
#include "server/game_server.h"

namespace {

void Log(std::string_view line) {
    fmt::print(stderr, "{} {}\n", wl::FormatLocalTime(std::time(nullptr)), line);
}

/// Blocked before any thread starts, so that only `sigwait` ever receives them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// The open connections are counted against the soft limit, which is often far below the hard one.
void AllowAllDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Every block of 32 kB or more, such as a request's buffer or body once it has grown that large (up to
/// 64 kB each), is mapped on pages of its own that go back to the system as soon as it is freed. Left among
/// the small blocks of the heap, as by default (below 128 kB), a flood of them fragments it: 2,000
/// connections that held most of a body took the server to about 148 MB, against 70 to 82 MB this way,
/// with a budget of 64 MB.
void MapLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024);
#endif
}

void Serve(const wl::server::GameServerDef& def) {
    const sigset_t stopSignals = BlockStopSignals();
    AllowAllDescriptors();
    MapLargeBlocks();
    const wl::server::GameServer server(def);
    fmt::print("listening on {}:{}\n", def.address, server.Port());
    std::fflush(stdout);
    Log("keeping the accounts in " + def.dataFolder.string());

    int received = 0;
    sigwait(&stopSignals, &received);
    Log("stopping");
}

}  // namespace

int main(int argc, char** argv) try {
    wl::server::GameServerDef def{.dataFolder = wl::UserDataFolder() / "server", .port = 16080, .log = Log};

    CLI::App options("The Wildlanes server: accounts, the content site, rooms and push messages.");
    options.option_defaults()->always_capture_default();
    options.add_option("--data", def.dataFolder, "The folder of the database")->type_name("DIR");
    options.add_option("--port", def.port, "For HTTP on TCP and rooms on UDP; 0 picks a free one")
        ->check(CLI::Range(0, 65535).description(""))
        ->type_name("N");
    options.add_option("--bind", def.address, "The address to listen on")->type_name("ADDR");
    options.add_option("--connections", def.maxConnections, "Open HTTP connections at most")
        ->check(CLI::PositiveNumber.description(""))
        ->type_name("N");
    size_t requestMegabytes = def.requestBytes >> 20;
    options
        .add_option("--request-memory", requestMegabytes, "Megabytes that HTTP requests may hold together")
        ->check(CLI::PositiveNumber.description(""))
        ->type_name("MB");
    CLI11_PARSE(options, argc, argv);
    def.requestBytes = requestMegabytes << 20;

    Serve(def);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "wildlanes-server: {}\n", error.what());
    return 1;
}
