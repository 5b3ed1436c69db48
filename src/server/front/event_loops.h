#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace wl::server {

/// Event loops that each run on one thread of their own, with the connections dealt out among them in
/// turn. A loop's handlers never run at once, so a connection needs no strand; and what is posted to one
/// loop, a new connection or a wake-up, takes turns at its queue with that loop's thread alone, not with
/// every network thread at one shared queue.
class EventLoops {
public:
    explicit EventLoops(size_t count) {
        for (size_t i = 0; i < count; ++i) {
            m_loops.push_back(std::make_unique<Loop>());
        }
    }

    /// Runs each loop on a thread of its own, through `run`, until `Stop`.
    void Start(std::vector<std::jthread>& threads, const std::function<void(boost::asio::io_context&)>& run) {
        for (const std::unique_ptr<Loop>& loop : m_loops)
            threads.emplace_back([&context = loop->context, run] { run(context); });
    }

    /// The loop whose turn it is.
    boost::asio::io_context& Next() {
        return m_loops[m_next.fetch_add(1, std::memory_order_relaxed) % m_loops.size()]->context;
    }

    bool Holds(const boost::asio::execution_context& context) const {
        for (const std::unique_ptr<Loop>& loop : m_loops)
            if (&loop->context == &context) return true;
        return false;
    }

    void Stop() {
        for (const std::unique_ptr<Loop>& loop : m_loops) loop->context.stop();
    }

    size_t Count() const { return m_loops.size(); }

private:
    struct Loop {
        // One thread runs it.
        boost::asio::io_context context{1};
        boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work =
            boost::asio::make_work_guard(context);
    };

    std::vector<std::unique_ptr<Loop>> m_loops;
    std::atomic<size_t> m_next = 0;
};

}  // namespace wl::server
