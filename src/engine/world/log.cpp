/*
 * Passes log lines to the sink, or to stderr when none is set, and remembers the texts of the
 * once-per-scene calls until the next scene begins.
 */
#include "engine/world/log.h"

#include <mutex>
#include <set>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace wl::Log {
namespace {

Sink g_sink;
std::mutex g_saidMutex;
std::set<std::string, std::less<>> g_saidInScene;

}  // namespace

void Write(Level level, std::string_view text) {
    if (g_sink) return g_sink(level, text);

    static spdlog::logger console("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    // Follows the order of Level, whose value is the index.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    console.log(kLevels[static_cast<int>(level)], text);
}

void WriteOncePerScene(Level level, std::string text) {
    {
        const std::lock_guard lock(g_saidMutex);
        // The level is not part of the key, so a text logged as a warning is not repeated as an
        // error. The lock ends before Write, which lets a sink call this function again without a
        // deadlock.
        if (!g_saidInScene.insert(text).second) return;
    }
    Write(level, text);
}

void BeginScene() {
    const std::lock_guard lock(g_saidMutex);
    g_saidInScene.clear();
}

void SetSink(Sink sink) { g_sink = std::move(sink); }

}  // namespace wl::Log
