#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "server/front/routine_failures.h"

namespace wl::server {

/// Runs `work` on other threads, such as the store's, and resumes the routine that waits for it on its own
/// executor with the result, so that the network threads never wait at the store. Whatever `work` throws
/// is thrown again in the routine that waits: it would otherwise end the thread, and with it the process,
/// and leave the routine waiting for ever. When even the way back fails, for memory, that is logged once,
/// after `what`, and the routine that waits is ended, which frees what it held.
template <class Result, class Work>
auto RunOnThreads(boost::asio::thread_pool& store, Work work, std::function<void(std::string_view)> log = {},
                  std::string what = "an answer could not be given back") {
    namespace asio = boost::asio;
    return asio::async_initiate<const asio::use_awaitable_t<>, void(std::exception_ptr, Result)>(
        [&store](auto handler, Work work, std::function<void(std::string_view)> log, std::string what) {
            using Handler = decltype(handler);
            struct Job {
                Handler waiting;
                Work work;
                std::exception_ptr failure;
                Result result{};
            };
            // On the heap, so that the way back moves a pointer alone, and nothing that may throw is done
            // outside the guard below.
            auto job = std::make_unique<Job>(Job{std::move(handler), std::move(work)});
            asio::post(store, [job = std::move(job), log = std::move(log), what = std::move(what)]() mutable {
                try {
                    job->result = job->work();
                } catch (...) {
                    job->failure = std::current_exception();
                }
                try {
                    const auto executor = asio::get_associated_executor(job->waiting);
                    asio::post(executor, [job = std::move(job)]() mutable {
                        std::move(job->waiting)(std::move(job->failure), std::move(job->result));
                    });
                } catch (...) {
                    // The handler went with the post that failed, and the routine with it.
                    if (log) LogFailed(log, what, std::current_exception());
                }
            });
        },
        asio::use_awaitable, std::move(work), std::move(log), std::move(what));
}

}  // namespace wl::server
