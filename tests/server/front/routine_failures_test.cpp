#include "server/front/routine_failures.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace wl::server
