#pragma once
// Pictures the game saves in the writable folder are read back straight from the file, never through the
// texture cache: a later visit must show the picture saved last, not a texture cached under its name.
#include <string>

namespace eng {
class Texture2D;
}

// The picture of that name in the writable folder as a new autoreleased texture; null when the file is
// missing or does not decode.
eng::Texture2D* loadWritablePicture(const std::string& fileName);
