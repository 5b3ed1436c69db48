#pragma once

#include <cstdlib>

namespace wl::bench {

/// True when WILDLANES_BENCH_QUICK is set. A quick run shows that every benchmark still runs to its end: each
/// one runs a single iteration over a reduced workload, and its figures mean nothing.
inline bool QuickRun() {
    static const bool quick = std::getenv("WILDLANES_BENCH_QUICK") != nullptr;
    return quick;
}

/// `full` in a real run, `quick` in a quick one: iteration counts, matches, connections, seconds.
template <class T>
T Scaled(T full, T quick) {
    return QuickRun() ? quick : full;
}

}  // namespace wl::bench
