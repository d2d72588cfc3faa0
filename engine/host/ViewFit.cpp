/*
 * Letterbox arithmetic: fit() finds the scale and bars, toDevice() undoes them for one point, and
 * fitWindowSize() reuses the scale, capped at 1, to size a window.
 */
#include "engine/host/ViewFit.h"

#include <algorithm>
#include <cmath>

namespace eng {

ViewFit ViewFit::fit(int deviceW, int deviceH, int windowW, int windowH) {
    ViewFit f;
    if (deviceW <= 0 || deviceH <= 0 || windowW <= 0 || windowH <= 0) return f;
    // The smaller ratio lets both sides fit: 320x480 in 640x480 gives min(2, 1) = 1 and side bars
    // of 160.
    f.scale = std::min(static_cast<float>(windowW) / deviceW, static_cast<float>(windowH) / deviceH);
    f.offsetX = (windowW - deviceW * f.scale) / 2;
    f.offsetY = (windowH - deviceH * f.scale) / 2;
    return f;
}

void ViewFit::toDevice(float windowX, float windowY, int deviceH, float& x, float& y) const {
    x = (windowX - offsetX) / scale;
    y = deviceH - (windowY - offsetY) / scale;
}

void fitWindowSize(int deviceW, int deviceH, int screenW, int screenH, int& windowW, int& windowH) {
    const ViewFit f = ViewFit::fit(deviceW, deviceH, screenW, screenH);
    const float scale = std::min(1.0f, f.scale);
    windowW = std::max(1, static_cast<int>(std::floor(deviceW * scale)));
    windowH = std::max(1, static_cast<int>(std::floor(deviceH * scale)));
}

} // namespace eng
