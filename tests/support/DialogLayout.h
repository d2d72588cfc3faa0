#pragma once
// Where points of the dialog pictures land on the screen, worked out from the design rather than read
// from the dialog's nodes: a picture stands at the design centre (384, 512), scaled by the smaller factor,
// and its buttons are placed in its own unscaled space (origin at its lower left). The sizes are those
// of the asset files (assets/manifest).
#include "engine/base/Vec2.h"
#include "game/shell/state/Globals.h"

namespace veil_test {

struct DialogPicture {
    const char* file;
    float width, height;
};

inline constexpr DialogPicture kTitleExitPicture{"Alert_Exit2.png", 460, 320};
inline constexpr DialogPicture kLevelExitPicture{"Alert_Exit.png", 470, 340};
inline constexpr DialogPicture kSocialPicture{"social_media_alert.png", 475, 340};

// The screen point (engine coordinates, y up) of a point of the picture at its resting scale.
inline eng::Vec2 onDialog(const DialogPicture& picture, eng::Vec2 local) {
    return {384 * scaleX + (local.x - picture.width / 2) * minscale,
            512 * scaleY + (local.y - picture.height / 2) * minscale};
}

// The buttons' centres, in the picture's space.
inline constexpr eng::Vec2 kYes{150, 112}, kNo{310, 112};
inline constexpr eng::Vec2 kLevelClose{430, 303}, kNotNow{135, 112}, kRate{325, 112};
inline constexpr eng::Vec2 kFacebook{117, 163}, kTwitter{237, 163}, kYoutube{357, 163}, kPrivacy{237, 75};
inline constexpr eng::Vec2 kSocialClose{445, 310};
// A point of every picture that no button covers.
inline constexpr eng::Vec2 kBlankOfPicture{230, 250};

} // namespace veil_test
