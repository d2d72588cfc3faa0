#pragma once
// Reads a file below tests/fixtures/ as text; empty when it is missing.
#include <fstream>
#include <sstream>
#include <string>

namespace veil_test {

inline std::string readFixture(const std::string& relativePath) {
    std::ifstream in(std::string(VEIL_SOURCE_DIR) + "/tests/fixtures/" + relativePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace veil_test
