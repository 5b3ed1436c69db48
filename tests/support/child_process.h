#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace wl {

/// A running program with pipes on its stdin and stdout. It is killed with this object, and with the test.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" to set a variable and "NAME" to remove one.
    explicit ChildProcess(const std::vector<std::string>& command,
                          const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The path of one of the project's programs.
    static std::string Built(const std::string& name);

    void WriteLine(const std::string& line);
    /// Nothing once the program has closed its output.
    std::optional<std::string> ReadLine();

    void Signal(int number) const;
    /// Ends it without warning.
    void Kill();
    /// Closes its input and waits for its end. Its exit code, or -1 when a signal ended it.
    int Finish();
    bool IsRunning() const { return m_pid != 0; }
    int Pid() const { return m_pid; }

private:
    int m_pid = 0;
    std::FILE* m_input = nullptr;
    std::FILE* m_output = nullptr;
};

}  // namespace wl
