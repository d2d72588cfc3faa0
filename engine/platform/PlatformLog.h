#pragma once
// The platform services' log line. It goes to stderr, and tests can hold on to the lines they need.
#include <functional>
#include <string>

namespace eng {

void platformLog(const std::string& line);

// Tests: every line is also handed to the sink while one is set (nullptr removes it).
void setPlatformLogSink(std::function<void(const std::string&)> sink);

} // namespace eng
