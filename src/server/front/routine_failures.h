#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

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

/// The completion of a spawned routine that logs, once, what ended it, after `what`. A routine spawned
/// without one ends the process with its exception.
inline auto LogFailure(std::function<void(std::string_view)> log, std::string what) {
    return [log = std::move(log), what = std::move(what)](const std::exception_ptr& failure) {
        if (failure) log(what + ": " + WhatFailed(failure));
    };
}

}  // namespace wl::server
