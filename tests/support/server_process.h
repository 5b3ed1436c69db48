#pragma once

#include <string>
#include <vector>

#include "base/files.h"
#include "support/child_process.h"

namespace wl {

/// The real server program on a free port and a fresh data folder, to be measured or killed.
class ServerProcess {
public:
    /// `options` are given to the program besides its port and data folder.
    explicit ServerProcess(const std::vector<std::string>& options = {})
        : m_process(CommandOf(m_data, options)) {
        const std::string greeting = m_process.ReadLine().value();
        m_port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    int Port() const { return m_port; }
    ChildProcess& Process() { return m_process; }

private:
    static std::vector<std::string> CommandOf(const TempFolder& data,
                                              const std::vector<std::string>& options) {
        std::vector<std::string> command{ChildProcess::Built("wildlanes-server"), "--port", "0", "--data",
                                         data.Path().string()};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    TempFolder m_data;
    ChildProcess m_process;
    int m_port = 0;
};

}  // namespace wl
