#include "engine/world/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace wl::Log {
namespace {

Sink g_sink;

}  // namespace

void Write(Level level, std::string_view text) {
    if (g_sink) return g_sink(level, text);

    static spdlog::logger console("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    console.log(kLevels[static_cast<int>(level)], text);
}

void SetSink(Sink sink) { g_sink = std::move(sink); }

}  // namespace wl::Log
