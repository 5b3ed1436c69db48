#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/crowd_process.h"
#include "bench/quick_run.h"

// In a quick run, the benchmarks that choose their own number of iterations stop after the first: any time
// is then enough.
int main(int argc, char** argv) {
    // A crowd that a server benchmark runs beside its server, in a process of its own.
    if (argc > 1 && std::string_view(argv[1]) == "--crowd") return wl::bench::RunCrowd(argc, argv);
    std::vector<char*> arguments(argv, argv + argc);
    std::string quick = "--benchmark_min_time=0.000000001";
    if (wl::bench::QuickRun()) arguments.insert(arguments.begin() + 1, quick.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A run that measured nothing, by a filter that matches no name or a build without benchmarks, has
    // not passed.
    if (ran == 0) {
        std::fputs("no benchmark ran\n", stderr);
        return 1;
    }
    return 0;
}
