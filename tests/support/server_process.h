#pragma once

#include <string>

#include "base/files.h"
#include "support/child_process.h"

namespace wl {

/// The real server program on a free port and a fresh data folder, to be measured or killed.
class ServerProcess {
public:
    ServerProcess() {
        const std::string greeting = m_process.ReadLine().value();
        m_port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    int Port() const { return m_port; }
    ChildProcess& Process() { return m_process; }

private:
    TempFolder m_data;
    ChildProcess m_process{{ChildProcess::Built("wildlanes-server"), "--port", "0", "--data", m_data.Path()}};
    int m_port = 0;
};

}  // namespace wl
