#include "support/child_process.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"

namespace wl {
namespace {

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        const std::string prefix = change.substr(0, change.find('=')) + "=";
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(prefix); });
        if (change.starts_with(prefix)) variables.push_back(change);
    }
    return variables;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment) {
    const std::vector<std::string> variables = ChangedEnvironment(environment);
    const std::vector<char*> argv = Pointers(command);
    const std::vector<char*> envp = Pointers(variables);
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipes");
    std::signal(SIGPIPE, SIG_IGN);

    m_pid = fork();
    if (m_pid < 0) throw std::runtime_error("cannot start " + command.front());
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    m_input = fdopen(toChild[1], "w");
    m_output = fdopen(fromChild[0], "r");
}

ChildProcess::~ChildProcess() {
    Kill();
    std::fclose(m_output);
}

std::string ChildProcess::Built(const std::string& name) { return ProgramFolder() / name; }

void ChildProcess::WriteLine(const std::string& line) {
    if (!m_input) return;
    std::fprintf(m_input, "%s\n", line.c_str());
    std::fflush(m_input);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int byte; (byte = std::fgetc(m_output)) != '\n'; line += static_cast<char>(byte)) {
        if (byte == EOF) return std::nullopt;
    }
    return line;
}

void ChildProcess::Signal(int number) const {
    if (IsRunning()) kill(m_pid, number);
}

void ChildProcess::Kill() {
    Signal(SIGKILL);
    Finish();
}

int ChildProcess::Finish() {
    if (!IsRunning()) return -1;
    std::fclose(std::exchange(m_input, nullptr));
    int status = 0;
    waitpid(std::exchange(m_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace wl
