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

/// For a fault, or a warning, that is met again on every frame or every decision: the text is logged the
/// first time it comes in each scene, and not again until another scene has loaded.
template <class... Args>
void ErrorOncePerScene(fmt::format_string<Args...> format, Args&&... args) {
    WriteOncePerScene(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void WarningOncePerScene(fmt::format_string<Args...> format, Args&&... args) {
    WriteOncePerScene(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
void WriteOncePerScene(Level level, std::string text);
/// Called as a scene loads: what was logged once in the last one may be logged again.
void BeginScene();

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
