/*
 * Spawns a program with its standard output tied to a pipe, whose read end the object keeps until
 * destruction. The destructor sends SIGTERM and then waits, so no zombie process is left behind.
 */
#include "tests/engine/support/ChildProcess.h"

#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace veil_test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> args = argv;
    std::vector<char*> raw;
    for (auto& a : args)
        raw.push_back(a.data());
    // The argument array must end in a null pointer; the entries before it point into args, which
    // therefore has to outlive the spawn call.
    raw.push_back(nullptr);
    pid_t pid = -1;
    int error = posix_spawnp(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (error != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start " + argv.at(0));
    }
    pid_ = pid;
    out_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ::close(out_);
}

std::string ChildProcess::firstLine() {
    std::string line;
    char c;
    // The parent closed its own write end after spawning, so read returns 0 once the program has
    // exited, and whatever arrived before that is returned.
    while (::read(out_, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

} // namespace veil_test
