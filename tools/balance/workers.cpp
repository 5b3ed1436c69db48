/*
 * Forks one process per job, has each play its share of the matches and gathers the outcomes
 * through a single shared pipe. The parent reads until the last worker has closed its end, and
 * only then waits for the workers and checks how they ended.
 */
#include "balance/workers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace wl::balance {
namespace {

/// Small enough to cross a pipe in one piece, whoever else writes to it.
struct Report {
    std::size_t match;
    Outcome outcome;
};

// Worker 1 of 3 takes matches 1, 4, 7 and so on. It has to exit here, or the child would go on in
// the parent's fork loop.
[[noreturn]] void Work(const std::vector<MatchDef>& matches, int worker, int jobs, int output) {
    for (std::size_t match = worker; match < matches.size(); match += jobs) {
        const Report report{match, PlayMatch(matches[match])};
        if (write(output, &report, sizeof report) != sizeof report) std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

// A fork that failed left -1, which must not reach `waitpid`, where it means any child.
bool EndsWell(pid_t worker) {
    int status = 0;
    return worker > 0 && waitpid(worker, &status, 0) == worker && status == 0;
}

}  // namespace

std::vector<Outcome> PlayMatches(const std::vector<MatchDef>& matches, int jobs) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe for the workers");
    const auto [input, output] = ends;

    std::fflush(stdout);  // Or every worker would print what is still in the buffer.
    std::vector<pid_t> workers;
    for (int worker = 0; worker < jobs; ++worker) {
        workers.push_back(fork());
        if (workers.back() != 0) continue;
        close(input);
        Work(matches, worker, jobs, output);
    }
    // While the parent holds this end open, the read below never meets the end of the pipe.
    close(output);

    std::vector<Outcome> outcomes(matches.size());
    for (Report report; read(input, &report, sizeof report) == sizeof report;) {
        outcomes.at(report.match) = report.outcome;
    }
    close(input);

    // Waiting comes after reading, since a worker blocked on a full pipe would never exit.
    if (std::ranges::count_if(workers, EndsWell) != jobs) throw std::runtime_error("a worker failed");
    if (std::ranges::any_of(outcomes, &Outcome::errors)) throw std::runtime_error("a match logged an error");
    return outcomes;
}

}  // namespace wl::balance
