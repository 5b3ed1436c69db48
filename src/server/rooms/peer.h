#pragma once

#include <string_view>

#include "protocol/messages.h"

namespace wl::server {

/// A client's connection, as the rooms see it.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void Send(const wire::Message& message) = 0;
    /// Sends behind everything that is queued for anyone, so that once this peer has its answer, the
    /// others already have the news.
    virtual void Answer(const wire::Message& message) = 0;
    /// Notes that one of its messages was dropped.
    virtual void Report(std::string_view fault) = 0;
};

}  // namespace wl::server
