#pragma once

#include <concepts>
#include <exception>
#include <mutex>
#include <utility>

#include <benchmark/benchmark.h>

namespace wl::bench {

/// Runs a benchmark's body. What it throws becomes a skip with that reason, so that the run goes on with
/// the benchmarks after it instead of ending.
template <class Body>
void RunGuarded(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    } catch (...) {
        state.SkipWithError("an exception that is not a std::exception");
    }
}

/// Carries what a benchmark's own threads throw to the benchmark's thread, where `RunGuarded` sees it:
/// an exception that leaves a thread ends the whole run. The first one is kept.
class ThreadFailures {
public:
    /// `work` as a thread's body that keeps what it throws here.
    template <class Work>
    auto Guard(Work work) {
        // Invocable with exactly what `work` takes, so that a jthread passes its stop token only to a body
        // that wants one.
        return [ this, work = std::move(work) ]<class... Arguments>(
                   Arguments && ... arguments) mutable -> void requires std::invocable<Work&, Arguments...> {
            try {
                work(std::forward<Arguments>(arguments)...);
            } catch (...) {
                Keep(std::current_exception());
            }
        };
    }

    /// On the benchmark's thread, once its threads have ended: throws the first failure.
    void Rethrow() {
        const std::lock_guard lock(m_mutex);
        if (m_first) std::rethrow_exception(std::exchange(m_first, nullptr));
    }

private:
    void Keep(std::exception_ptr error) {
        const std::lock_guard lock(m_mutex);
        if (!m_first) m_first = std::move(error);
    }

    std::mutex m_mutex;
    std::exception_ptr m_first;
};

}  // namespace wl::bench

/// `BENCHMARK` and `BENCHMARK_CAPTURE` with the body run by `RunGuarded`: the names and the settings that
/// follow are the same.
#define WL_BENCHMARK(function)                                                                \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* const wl_benchmark_##function = \
        ::benchmark::RegisterBenchmark(#function, [](::benchmark::State& state) {             \
            ::wl::bench::RunGuarded(state, [&] { function(state); });                         \
        })
#define WL_BENCHMARK_CAPTURE(function, name, ...)                                                      \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* const wl_benchmark_##function##_##name = \
        ::benchmark::RegisterBenchmark(#function "/" #name, [](::benchmark::State& state) {            \
            ::wl::bench::RunGuarded(state, [&] { function(state, __VA_ARGS__); });                     \
        })
