#pragma once
// A contact sheet: several generated pictures scaled into one grid, to look at them together.
#include <string>
#include <vector>

namespace assets {

// Returns an error text or "".
std::string writeContactSheet(const std::string& outPng, const std::string& dir,
                              const std::vector<std::string>& names, int cell);

} // namespace assets
