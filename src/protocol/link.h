#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/messages.h"

namespace wl::wire {

/// A client's connection to the relay. A thread of its own keeps it alive through long frames; that
/// thread only collects what arrives.
class Link {
public:
    /// Starts connecting. Messages may be sent at once.
    Link(const std::string& host, int port);
    ~Link();

    /// Queues the message for the next `Serve`. False when it is larger than the relay takes.
    bool Send(const Message& message);
    /// Queues the bytes, whatever they are.
    void SendBytes(std::string_view bytes, bool reliable = true);

    /// Sends what is queued and collects what has arrived, without blocking.
    void Serve();
    /// Blocks until the relay has accepted all that was sent and all that it accepted before has arrived;
    /// after `Close`, until the link has ended. The loss of the link ends the wait too.
    void CatchUp();
    std::vector<Message> TakeReceived();

    /// Ends the link once what was sent has arrived.
    void Close();
    /// Closed, lost or never made.
    bool HasEnded() const;

private:
    class Connection;
    std::unique_ptr<Connection> m_connection;
};

}  // namespace wl::wire
