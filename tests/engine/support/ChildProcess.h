#pragma once
// A helper program run by a test: started without a shell, its first line of output read back,
// stopped when the test ends.
#include <string>
#include <vector>

namespace veil_test {

class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The first line the program printed (waits for it); empty if it ended first.
    std::string firstLine();

private:
    int pid_ = -1;
    int out_ = -1;
};

} // namespace veil_test
