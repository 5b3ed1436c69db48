#include "bench/crowd_process.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace wl::bench {

CrowdProcess::CrowdProcess(int port, CrowdKind kind, int count)
    : m_process({ChildProcess::Built("wildlanes-bench"), "--crowd", std::to_string(port),
                 std::to_string(static_cast<int>(kind)), std::to_string(count)}) {}

void CrowdProcess::WaitUntilOpen() {
    if (m_process.ReadLine() != "open") throw std::runtime_error("the crowd ended before it was open");
}

std::pair<long long, long> CrowdProcess::Figures() {
    m_process.WriteLine("figures");
    const std::optional<std::string> line = m_process.ReadLine();
    if (!line) throw std::runtime_error("the crowd ended");
    const size_t space = line->find(' ');
    return {std::stoll(line->substr(0, space)), std::stol(line->substr(space + 1))};
}

long CrowdProcess::Closed() { return Figures().second; }

long long CrowdProcess::Sent() { return Figures().first; }

int RunCrowd(int argc, char** argv) {
    if (argc != 5) return 2;
    const Crowd crowd(std::stoi(argv[2]), static_cast<CrowdKind>(std::stoi(argv[3])), std::stoi(argv[4]));
    crowd.WaitUntilOpen();
    std::cout << "open" << std::endl;
    for (std::string line; std::getline(std::cin, line);)
        std::cout << fmt::format("{} {}", crowd.Sent(), crowd.Closed()) << std::endl;
    return 0;
}

}  // namespace wl::bench
