#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace wl {

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Sends lines to `sink` in place of stderr, until an empty one is set.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

}  // namespace Log

/// Runs game code on the engine's behalf: a failure in it is logged and ends only that call.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Error("Call abandoned: {}", failure.what());
    }
}

}  // namespace wl
