#pragma once

#include <exception>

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
    }
}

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
