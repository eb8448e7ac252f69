/*
 * Starts programs with posix_spawnp and learns of their end through waitpid, without blocking. A
 * program that outlives its object leaves its id in the Released list. The next Start clears that
 * list of those that have ended.
 */
#include "engine/device/Process.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace engine {
namespace {

/// Programs that were still running when they were released. The system keeps each until its end is asked for.
struct Released {
    std::vector<pid_t> ids;
};

} // namespace

std::unique_ptr<Process> Process::Start(const std::string& program, std::vector<std::string> arguments) {
    // waitpid gives 0 only while the program still runs; its id or -1 means that nothing is left
    // to wait for.
    std::erase_if(Lasting<Released>().ids, [](pid_t id) { return waitpid(id, nullptr, WNOHANG) != 0; });

    arguments.insert(arguments.begin(), program);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    pid_t id = 0;
    if (const int error = posix_spawnp(&id, program.c_str(), nullptr, nullptr, pointers.data(), environ)) {
        Log::Warning("{} cannot be started: {}", program, std::strerror(error));
        return nullptr;
    }
    return std::unique_ptr<Process>(new Process(id));
}

Process::~Process() {
    if (!HasExited()) {
        Lasting<Released>().ids.push_back(_id);
    }
}

std::optional<int> Process::ExitCode() {
    int status = 0;
    // Once the end is collected, the system may give the id to another program, so a known code is
    // not asked for again.
    if (!_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return _exitCode;
}

} // namespace engine
