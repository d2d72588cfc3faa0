#pragma once
// The screen sizes the play tests run on, and the "768x1024" names their cases and shots carry.
#include <string>

#include <gtest/gtest.h>

namespace veil_test {

struct ScreenSize {
    int width, height;
};

inline std::string sizeName(const ScreenSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// The case name generator of INSTANTIATE_TEST_SUITE_P.
inline std::string sizeCaseName(const testing::TestParamInfo<ScreenSize>& info) {
    return sizeName(info.param);
}

} // namespace veil_test
