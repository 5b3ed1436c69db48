#include "server/front/routine_failures.h"

#include <atomic>
#include <future>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/use_future.hpp>
#include <gtest/gtest.h>

#include "server/front/store_threads.h"

namespace wl::server {
namespace {

namespace asio = boost::asio;

asio::awaitable<void> FailAfterAWait(std::exception_ptr failure) {
    // Thrown once resumed from the context's queue, as a parser's exception would be.
    co_await asio::post(co_await asio::this_coro::executor, asio::use_awaitable);
    std::rethrow_exception(failure);
}

TEST(RoutineFailures, WhatEndsARoutineIsLoggedOnceAndTheOthersRunOn) {
    asio::io_context io;
    std::vector<std::string> lines;
    const auto log = [&](std::string_view line) { lines.emplace_back(line); };
    asio::co_spawn(io, FailAfterAWait(std::make_exception_ptr(std::length_error("field value too large"))),
                   LogFailure(log, "a connection ended on an error"));
    asio::co_spawn(io, FailAfterAWait(std::make_exception_ptr(42)), LogFailure(log, "another"));
    bool ranOn = false;
    asio::post(io, [&] { asio::post(io, [&] { ranOn = true; }); });
    EXPECT_NO_THROW(io.run());
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(lines, (std::vector<std::string>{"a connection ended on an error: field value too large",
                                               "another: an exception of an unknown type"}));
}

TEST(RoutineFailures, AHandlerThatThrowsEndsAloneAndTheThreadTakesTheNext) {
    asio::io_context io;
    std::vector<std::string> lines;
    bool ranOn = false;
    asio::post(io, [] { throw 42; });
    asio::post(io, [] { throw std::runtime_error("no memory"); });
    asio::post(io, [&] { ranOn = true; });
    RunLogging(
        io, [&](std::string_view line) { lines.emplace_back(line); }, "a handler failed");
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(lines, (std::vector<std::string>{"a handler failed: an exception of an unknown type",
                                               "a handler failed: no memory"}));
}

asio::awaitable<std::string> AskTheStore(asio::thread_pool& store, std::exception_ptr failure) {
    try {
        co_return co_await RunOnThreads<int>(store,
                                             [failure] {
                                                 if (failure) std::rethrow_exception(failure);
                                                 return 7;
                                             }) == 7
            ? "answered"
            : "wrong";
    } catch (...) {
        co_return "thrown in the routine: " + WhatFailed(std::current_exception());
    }
}

TEST(RoutineFailures, WhatWorkOnTheStoreThreadsThrowsIsThrownInTheRoutineThatWaits) {
    const std::exception_ptr cases[] = {nullptr, std::make_exception_ptr(42),
                                        std::make_exception_ptr(std::length_error("too long"))};
    const std::string expected[] = {"answered", "thrown in the routine: an exception of an unknown type",
                                    "thrown in the routine: too long"};
    // The context outlives the store's thread, which may still be waking it as its last answer is read.
    asio::io_context io;
    asio::thread_pool store(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        io.restart();
        std::future<std::string> said = asio::co_spawn(io, AskTheStore(store, cases[i]), asio::use_future);
        io.run();
        ASSERT_EQ(said.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        EXPECT_EQ(said.get(), expected[i]);
    }
    // The store's thread is still there for more.
    io.restart();
    std::future<std::string> said = asio::co_spawn(io, AskTheStore(store, nullptr), asio::use_future);
    io.run();
    EXPECT_EQ(said.get(), "answered");
    store.join();
}

// The executor of a context whose next call fails once it is armed, as a post does when memory runs out.
struct FailingOnce {
    asio::io_context* io = nullptr;
    std::shared_ptr<std::atomic<bool>> armed;

    template <class Call>
    void execute(Call&& call) const {
        if (armed->exchange(false)) throw std::bad_alloc();
        asio::require(io->get_executor(), asio::execution::blocking.never).execute(std::forward<Call>(call));
    }
    asio::execution_context& query(asio::execution::context_t) const noexcept { return *io; }
    static constexpr asio::execution::blocking_t query(asio::execution::blocking_t) noexcept {
        return asio::execution::blocking.never;
    }
    FailingOnce require(asio::execution::blocking_t::never_t) const { return *this; }
    bool operator==(const FailingOnce&) const noexcept = default;
};

TEST(RoutineFailures, AnAnswerThatCannotBeGivenBackIsLoggedAndEndsTheRoutineThatWaits) {
    asio::io_context io;
    const auto work = asio::make_work_guard(io);
    const auto armed = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::string> lines;
    bool resumed = false;
    // What the routine holds, such as its connection's slot, goes with it.
    struct Held {
        asio::io_context& io;
        ~Held() { io.stop(); }
    };
    asio::thread_pool store(1);
    auto waits = [&]() -> asio::awaitable<void> {
        const Held held{io};
        co_await RunOnThreads<int>(
            store,
            [&] {
                armed->store(true);
                return 7;
            },
            [&](std::string_view line) { lines.emplace_back(line); }, "an answer could not be given back");
        resumed = true;
    };
    asio::co_spawn(asio::any_io_executor(FailingOnce{&io, armed}), waits(), asio::detached);
    io.run_for(std::chrono::seconds(10));
    store.join();
    EXPECT_TRUE(io.stopped()) << "the routine that waits was left waiting";
    EXPECT_FALSE(resumed);
    EXPECT_EQ(lines, (std::vector<std::string>{"an answer could not be given back: std::bad_alloc"}));
}

}  // namespace
}  // namespace wl::server
