#pragma once

#include <exception>
#include <utility>

#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace wl::server {

/// Runs `work` on other threads, such as the store's, and resumes the routine that waits for it on its own
/// executor with the result, so that the network threads never wait at the store. Whatever `work` throws
/// is thrown again in the routine that waits: it would otherwise end the thread, and with it the process,
/// and leave the routine waiting for ever.
template <class Result, class Work>
auto RunOnThreads(boost::asio::thread_pool& store, Work work) {
    namespace asio = boost::asio;
    return asio::async_initiate<const asio::use_awaitable_t<>, void(std::exception_ptr, Result)>(
        [&store](auto handler, Work work) {
            asio::post(store, [handler = std::move(handler), work = std::move(work)]() mutable {
                std::exception_ptr failure;
                Result result{};
                try {
                    result = work();
                } catch (...) {
                    failure = std::current_exception();
                }
                const auto executor = asio::get_associated_executor(handler);
                asio::post(executor, [handler = std::move(handler), failure = std::move(failure),
                                      result = std::move(result)]() mutable {
                    std::move(handler)(std::move(failure), std::move(result));
                });
            });
        },
        asio::use_awaitable, std::move(work));
}

}  // namespace wl::server
