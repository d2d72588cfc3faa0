/*
 * Box averaging in memory: each target pixel takes a block of source pixels, and the buffer and
 * its two sizes change together at the end.
 */
#include "engine/render/PictureScale.h"

#include <algorithm>
#include <cmath>

namespace eng {

void scaleDownToFit(std::vector<std::uint8_t>& rgba, int& width, int& height, int maxWidth, int maxHeight) {
    if (width <= 0 || height <= 0 || (width <= maxWidth && height <= maxHeight)) return;
    // The tighter side sets one factor for both: 400 x 100 into 100 x 100 gives 0.25, so 100 x 25.
    // The lower clamp keeps a very thin picture from rounding to 0 pixels.
    const double factor = std::min(double(maxWidth) / width, double(maxHeight) / height);
    const int w = std::clamp(static_cast<int>(std::lround(width * factor)), 1, maxWidth);
    const int h = std::clamp(static_cast<int>(std::lround(height * factor)), 1, maxHeight);
    std::vector<std::uint8_t> out(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Each block ends where the next begins, so no row is skipped or counted twice: 5 rows
        // into 2 give rows 0-1 and 2-4.
        const int y0 = static_cast<int>(std::int64_t(y) * height / h);
        const int y1 = std::max(y0 + 1, static_cast<int>(std::int64_t(y + 1) * height / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(std::int64_t(x) * width / w);
            const int x1 = std::max(x0 + 1, static_cast<int>(std::int64_t(x + 1) * width / w));
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* p = rgba.data() + (std::size_t(sy) * std::size_t(width) + x0) * 4;
                for (int sx = x0; sx < x1; ++sx, p += 4)
                    for (int k = 0; k < 4; ++k)
                        sum[k] += p[k];
            }
            const std::uint64_t count = std::uint64_t(x1 - x0) * std::uint64_t(y1 - y0);
            std::uint8_t* q = out.data() + (std::size_t(y) * std::size_t(w) + x) * 4;
            // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives 2, not 1.
            for (int k = 0; k < 4; ++k)
                q[k] = static_cast<std::uint8_t>((sum[k] + count / 2) / count);
        }
    }
    rgba = std::move(out);
    width = w;
    height = h;
}

} // namespace eng
