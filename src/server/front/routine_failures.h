#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/asio/io_context.hpp>

namespace wl::server {

/// What an exception says of itself.
inline std::string WhatFailed(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

/// Logs `what`, and what `failure` says, once. A log that fails itself has nowhere to say so: it is left at
/// that, so that the thread that logs goes on.
inline void LogFailed(const std::function<void(std::string_view)>& log, const std::string& what,
                      const std::exception_ptr& failure) noexcept {
    try {
        log(what + ": " + WhatFailed(failure));
    } catch (...) {
    }
}

/// The completion of a spawned routine that logs, once, what ended it, after `what`. A routine spawned
/// without one ends the process with its exception.
inline auto LogFailure(std::function<void(std::string_view)> log, std::string what) {
    return [log = std::move(log), what = std::move(what)](const std::exception_ptr& failure) {
        if (failure) LogFailed(log, what, failure);
    };
}

/// Runs `io` on the calling thread until it is stopped or has no more work. A handler that throws ends
/// itself alone: what it threw is logged once, after `what`, and the thread takes the next handler.
inline void RunLogging(boost::asio::io_context& io, const std::function<void(std::string_view)>& log,
                       const std::string& what) {
    for (;;) {
        try {
            io.run();
            return;
        } catch (...) {
            LogFailed(log, what, std::current_exception());
        }
    }
}

}  // namespace wl::server
