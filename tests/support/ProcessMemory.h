#pragma once
// The test process's resident set, for the generous memory bounds of the long runs.
#include <fstream>
#include <string>

namespace veil_test {

// In KiB; -1 when /proc cannot tell.
inline long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

} // namespace veil_test
