#pragma once
// A game's name in its tile of the more-games list. Names come from the web service and may be of any
// length: one is kept to two lines of the tile's width, cut with "..." when it is longer.
#include <string>

namespace eng {
class Label;
}

// The label of the name, its left edge and middle at the anchor (0, 0.5); null when the font is missing.
eng::Label* createGameName(const std::string& name);

// The name as shown before it is measured: valid UTF-8, one line, at most kGameNameChars characters
// followed by "..." when there were more.
inline constexpr std::size_t kGameNameChars = 64;
std::string shortGameName(const std::string& name, std::size_t characters = kGameNameChars);
