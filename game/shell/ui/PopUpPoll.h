#pragma once
// A pop-up that closes leaves RingIndex at 20 for whoever opened it; the opener's per-frame poll takes
// that once and turns its touch back on.
#include "game/shell/state/Globals.h"

inline constexpr int kPopUpClosed = 20;

// True once after a pop-up closed; RingIndex is back at 0.
inline bool takePopUpClosed() {
    if (RingIndex != kPopUpClosed) return false;
    RingIndex = 0;
    return true;
}
