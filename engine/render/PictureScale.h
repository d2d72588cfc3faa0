#pragma once
// Shrinking a decoded picture to the size it is shown at.
#include <cstdint>
#include <vector>

namespace eng {

// Scales premultiplied RGBA (top row first) down to fit maxWidth x maxHeight, keeping its shape; each
// pixel made is the mean of the pixels it covers. A picture that already fits is left as it is.
void scaleDownToFit(std::vector<std::uint8_t>& rgba, int& width, int& height, int maxWidth, int maxHeight);

} // namespace eng
