#include "server/front/routine_failures.h"

#include <future>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/co_spawn.hpp>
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

}  // namespace
}  // namespace wl::server
