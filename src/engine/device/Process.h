#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Another program, started without a shell. It runs on when this object is released.
class Process {
public:
    /// Looks a bare name up in PATH. Null, with a warning that says why, when the program cannot be started.
    static std::unique_ptr<Process> Start(const std::string& program, std::vector<std::string> arguments = {});

    Process(const Process&) = delete;
    ~Process();

    bool HasExited() { return ExitCode().has_value(); }
    /// None while it runs; -1 when a signal ended it.
    std::optional<int> ExitCode();

private:
    explicit Process(int id) : _id(id) {}

    int _id;
    std::optional<int> _exitCode;
};

} // namespace engine
