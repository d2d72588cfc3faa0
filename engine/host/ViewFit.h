#pragma once
// How the emulated device screen sits in a window: scaled by one factor to fit, centred, with bars on
// the sides that do not match the device's shape.
namespace eng {

struct ViewFit {
    float scale = 1;                // window points per device point
    float offsetX = 0, offsetY = 0; // the device screen's top left corner in the window

    // Fits a device of deviceW x deviceH points into a window of windowW x windowH.
    static ViewFit fit(int deviceW, int deviceH, int windowW, int windowH);

    // A window point (origin top left) as a device point in the engine's space (origin lower left).
    void toDevice(float windowX, float windowY, int deviceH, float& x, float& y) const;
};

// The largest window size with the device's shape that fits in the usable screen (never enlarged).
void fitWindowSize(int deviceW, int deviceH, int screenW, int screenH, int& windowW, int& windowH);

} // namespace eng
