/*
 * Runs the game as a process steered through stdin and stdout: a command per line in, a JSON
 * answer per line out. The main loop alternates between ReadLine, which keeps the engine served
 * while it waits, and Driver::Execute, until the input ends or the game quits.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <poll.h>
#include <unistd.h>

#include "app/game.h"
#include "battle_scene/hand/hand_keeper.h"
#include "drive/driver.h"
#include "engine/services/adverts.h"

namespace {

/// The next line of stdin, or nothing at its end. Keeps the engine's connections alive meanwhile, and on the
/// real clock its frames running.
std::optional<std::string> ReadLine(std::string& pending, wl::Engine& engine, wl::Driver& driver) {
    constexpr int kPollMilliseconds = 5;
    constexpr const char* kOneFrame = "wait 0.001";
    while (pending.find('\n') == pending.npos) {
        engine.Poll();
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        if (poll(&input, 1, kPollMilliseconds) <= 0) {
            // The tiny wait is rounded up to a single frame, and its answer is dropped.
            if (!engine.Def().virtualClock) driver.Execute(kOneFrame);
            continue;
        }

        char bytes[4096];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0 && pending.empty()) return std::nullopt;
        // At the end of input an unfinished last line gets its newline here and still runs; the
        // next call finds nothing pending and ends the loop.
        count > 0 ? pending.append(bytes, count) : pending.append("\n");
    }
    std::string line = pending.substr(0, pending.find('\n'));
    // Further lines that came with the same read stay in pending for the next calls.
    pending.erase(0, line.size() + 1);
    return line;
}

}  // namespace

int main(int argc, char** argv) try {
    const wl::Options options = wl::ReadOptions(wl::Program::Driver, argc, argv);
    wl::Driver driver(options.fps);
    // Set before the engine is built, so that messages from its start are recorded too. The sink
    // refers to driver, which is declared first and so outlives the engine.
    wl::Log::SetSink([&](wl::Log::Level level, std::string_view text) { driver.Record(level, text); });

    wl::Engine engine(options.engine);
    wl::Adverts::SetAvailable(options.adverts);
    wl::HandKeeper::SetFreeHands(options.freeGuest);
    wl::StartGame(options);

    std::string pending;
    while (!wl::Application::IsQuitting()) {
        const auto line = ReadLine(pending, engine, driver);
        if (!line) break;
        std::puts(driver.Execute(*line).c_str());
        // A piped stdout is buffered in blocks, so without the flush the other side could wait
        // forever for its answer.
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "wildlanes-drive: %s\n", error.what());
    return EXIT_FAILURE;
}
