#pragma once
// A contact sheet: several generated pictures scaled into one grid, to look at them together.
#include <string>
#include <vector>

namespace assets {

// Returns an error text or "".
std::string writeContactSheet(const std::string& outPng, const std::string& dir,
                              const std::vector<std::string>& names, int cell);

// A scene preview: each item "name:x:y[:scale]" drawn centred at (x, y), y measured up from the bottom as
// the game places sprites, in a w x h picture. Returns an error text or "".
std::string writeComposition(const std::string& outPng, int w, int h, const std::string& dir,
                             const std::vector<std::string>& items);

} // namespace assets
