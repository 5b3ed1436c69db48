#pragma once

#include <utility>

#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace wl::server {

/// Runs `work` on other threads, such as the store's, and resumes the routine that waits for it on its own
/// executor with the result, so that the network threads never wait at the store.
template <class Result, class Work>
auto RunOnThreads(boost::asio::thread_pool& store, Work work) {
    namespace asio = boost::asio;
    return asio::async_initiate<const asio::use_awaitable_t<>, void(Result)>(
        [&store](auto handler, Work work) {
            asio::post(store, [handler = std::move(handler), work = std::move(work)]() mutable {
                Result result = work();
                const auto executor = asio::get_associated_executor(handler);
                asio::post(executor, [handler = std::move(handler), result = std::move(result)]() mutable {
                    std::move(handler)(std::move(result));
                });
            });
        },
        asio::use_awaitable, std::move(work));
}

}  // namespace wl::server
