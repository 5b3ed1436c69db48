#pragma once

#include <stdexcept>
#include <string>

#include "net/records/account.h"
#include "net/records/json.h"
#include "net/records/request.h"

namespace wl {

/// A player who talks to a server's API directly, without the game. Every call waits for its answer.
class TestPlayer {
public:
    /// Signs in as "id-" + `nickname` and claims the nickname.
    TestPlayer(int port, const std::string& nickname);
    /// Not signed in.
    explicit TestPlayer(int port) : m_port(port) {}

    /// Starts a new session and returns the account as it is now.
    const ResAccountLogin& SignIn(const std::string& identity);
    const ResAccountLogin& SignInAgain() { return SignIn(std::string(m_account.account_id)); }

    /// The answer to the last sign-in.
    const ResAccountLogin& Account() const { return m_account; }
    int64_t Sid() const { return m_account.account_sid; }

    /// Throws unless the envelope is whole and its `error` is 0.
    template <class Request>
    typename Request::Answer Send(const Request& request) const {
        const std::string text = Post(api::PathOf(request), ToJson(request));
        ResData<typename Request::Answer> envelope;
        if (DecodeJson(text, envelope) != Decoded::Complete || envelope.error != 0) {
            throw std::runtime_error(api::PathOf(request) + " was answered with: " + text);
        }
        return envelope.data;
    }

    /// The answer's text; empty when there was none.
    std::string Post(const std::string& path, const std::string& body) const;

private:
    int m_port;
    ResAccountLogin m_account;
};

}  // namespace wl
