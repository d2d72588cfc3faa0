#pragma once
// Runs an external program (espeak-ng, sox, lame) without a shell, so names with spaces stay whole.
#include <string>
#include <vector>

namespace assets {

// Returns true when the program exited with status 0; its output goes to logPath.
bool runProgram(const std::vector<std::string>& argv, const std::string& logPath);

} // namespace assets
