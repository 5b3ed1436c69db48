#include "bench/guard.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace wl {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

void ThrowsOnItsOwnThread(benchmark::State& state) {
    for (auto _ : state) throw std::runtime_error("the bench's own thread gave up");
}
WL_BENCHMARK(ThrowsOnItsOwnThread)->Iterations(1);

void ThrowsOnAWorker(benchmark::State& state) {
    bench::ThreadFailures failures;
    for (auto _ : state) {
        std::vector<std::jthread> workers;
        workers.emplace_back(failures.Guard([] {}));
        workers.emplace_back(failures.Guard([](int code) { throw std::out_of_range(std::to_string(code)); }),
                             7);
    }
    failures.Rethrow();
}
WL_BENCHMARK(ThrowsOnAWorker)->Iterations(1);

void RunsToItsEnd(benchmark::State& state) {
    bench::ThreadFailures failures;
    for (auto _ : state) std::jthread(failures.Guard([] {})).join();
    failures.Rethrow();
}
WL_BENCHMARK(RunsToItsEnd)->Iterations(1);

/// Keeps each run's name and its error, empty when it had none.
class Recorder : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            results.emplace_back(run.benchmark_name(), run.error_occurred ? run.error_message : "");
    }

    std::vector<std::pair<std::string, std::string>> results;
};

// A throw on the benchmark's thread or on one of its own is a skip with the reason, and the run goes on.
TEST(BenchGuard, AThrowAnywhereInABenchmarkIsASkipWithItsReason) {
    Recorder recorder;
    EXPECT_EQ(benchmark::RunSpecifiedBenchmarks(&recorder, "Throws|RunsToItsEnd"), 3u);
    EXPECT_THAT(recorder.results,
                UnorderedElementsAre(
                    Pair("ThrowsOnItsOwnThread/iterations:1", "the bench's own thread gave up"),
                    Pair("ThrowsOnAWorker/iterations:1", "7"), Pair("RunsToItsEnd/iterations:1", "")));
}

}  // namespace
}  // namespace wl
