#pragma once

#include <string>

#include "support/child_process.h"
#include "support/crowd.h"

namespace wl::bench {

/// A `Crowd` in a process of its own, this program run again with `--crowd`, so that the crowd's own
/// sending takes no turns from the process that times the server beside it.
class CrowdProcess {
public:
    CrowdProcess(int port, CrowdKind kind, int count);

    /// Once every connection has been opened a first time.
    void WaitUntilOpen();
    /// As the crowd's own figures.
    long Closed();
    long long Sent();

private:
    // The crowd's bytes sent and connections closed, so far.
    std::pair<long long, long> Figures();

    ChildProcess m_process;
};

/// The crowd's side, when the program is run with `--crowd PORT KIND COUNT`: it says "open" once every
/// connection was opened, answers each line on its input with its figures, and ends with its input.
int RunCrowd(int argc, char** argv);

}  // namespace wl::bench
