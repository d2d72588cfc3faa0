#pragma once
// The bride's figures and the canvases their overlays share. Each figure is drawn in its own canonical
// coordinates (y up from the bottom edge, as the game places children) and scaled to the canvas, so an
// overlay drawn through the same geometry lands on the same spot.
#include "tools/assetgen/Art.h"

namespace assets {

// Switches the context to canonical y-up coordinates of a cw x ch canvas; restores on destruction.
struct YUp {
    cairo_t* cr;
    YUp(const Art& a, double cw, double ch);
    ~YUp();
};

const Rgb kSkin{0.96, 0.78, 0.64};
const Rgb kSkinLine{0.72, 0.48, 0.38};
const Rgb kHair{0.24, 0.14, 0.1};

// A face outline round (cx, cy), flat at the chin (y up): the cheeks bulge to `cheek` x rx at
// -`cheekY` x ry, the temples stand at (`temple`, -`templeY`) and the crown is rounded between
// +-`crown` x rx.
struct FaceOval {
    double cheek, cheekY, temple, templeY, crown;
};
void faceOvalPath(cairo_t* cr, double cx, double cy, double rx, double ry, const FaceOval& shape);

// Face spa model, 752 x 1004: face oval, eyes, brows, nose and mouth.
namespace face {
constexpr double W = 752, H = 1004;
constexpr double cx = 378, cy = 560, rx = 195, ry = 250;
constexpr double eyeY = 565, eyeL = 298, eyeR = 488;
constexpr double mouthY = 428;
void outlinePath(cairo_t* cr); // the face oval
} // namespace face

// Hair spa model, 752 x 1004: the back of the head and the long hair.
namespace hairback {
constexpr double W = 752, H = 1004;
void hairPath(cairo_t* cr);
} // namespace hairback

// Makeup head, 410 x 520 (the layers of the makeup and dress-up levels sit on it).
namespace head {
constexpr double W = 410, H = 520;
constexpr double cx = 204, cy = 205, rx = 150, ry = 195;
constexpr double eyeY = 228, eyeL = 134, eyeR = 274;
} // namespace head

// Limbs of the hand and leg spa: fingers or toes toward the bottom.
namespace limb {
void path(cairo_t* cr, bool foot); // in the limb's canonical size (310 x 712 hand, 300 x 736 foot)
double width(bool foot);
double height(bool foot);
} // namespace limb

// The henna level's two hands, 644 x 740, palms up, fingers down.
namespace hands {
constexpr double W = 644, H = 740;
void path(cairo_t* cr);
void palmCentres(double out[2][2]);
} // namespace hands

// The dress-up body, 620 x 960; the face is placed at (310, 788) at a quarter of its size.
namespace body {
constexpr double W = 620, H = 960;
void dressPath(cairo_t* cr, int style);
} // namespace body

} // namespace assets
