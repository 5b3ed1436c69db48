#pragma once

namespace wl {

/// Why a request's answer will never be delivered.
enum class WebFailure {
    NoUsableAnswer,
    SessionEnded,    ///< Say, because the account has signed in elsewhere.
    ClientOutdated,  ///< The message that asks for an update is showing.
};

}  // namespace wl
