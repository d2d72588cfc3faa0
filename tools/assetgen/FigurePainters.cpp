// The bride: the face spa model, the hair spa model, the makeup head and bust, the dress-up body,
// the title-screen bride, the hands and the feet.
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Figures.h"
#include "tools/assetgen/Painters.h"

#include <algorithm>
#include <cmath>

namespace assets {

// Canonical (x, y) lands at (x * w / cw, (ch - y) * h / ch), so y 0 is the bottom edge and y ch
// the top. The two scale factors are independent: a canvas of another aspect ratio stretches the
// figure, line widths included.
YUp::YUp(const Art& a, double cw, double ch) : cr(a.cr) {
    cairo_save(cr);
    cairo_scale(cr, a.w / cw, a.h / ch);
    cairo_translate(cr, 0, ch);
    cairo_scale(cr, 1, -1);
}

// Pops the state the constructor saved, which drops the transform along with a clip, fill rule or
// source set since. The object has to be a named local that outlives the drawing, and a cairo_save
// made meanwhile needs its own restore first.
YUp::~YUp() {
    cairo_restore(cr);
}

// In y-up coordinates cy + ry is the top, so the temple and crown terms shape the narrow lower
// end. For the spa face (cy 560, ry 250) the path starts at y 810, passes y 360 at x 378 +- 107
// and dips to about 319 between those points. The cheek and crown values place Bezier control
// points, which the curve bends toward without reaching.
void faceOvalPath(cairo_t* cr, double cx, double cy, double rx, double ry, const FaceOval& s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + ry);
    cairo_curve_to(cr, cx + rx * 1.05, cy + ry, cx + rx * s.cheek, cy - ry * s.cheekY, cx + rx * s.temple,
                   cy - ry * s.templeY);
    cairo_curve_to(cr, cx + rx * s.crown, cy - ry * 1.02, cx - rx * s.crown, cy - ry * 1.02,
                   cx - rx * s.temple, cy - ry * s.templeY);
    cairo_curve_to(cr, cx - rx * s.cheek, cy - ry * s.cheekY, cx - rx * 1.05, cy + ry, cx, cy + ry);
    cairo_close_path(cr);
}

namespace face {
void outlinePath(cairo_t* cr) {
    faceOvalPath(cr, cx, cy, rx, ry, {1.08, 0.2, 0.55, 0.8, 0.3});
}
} // namespace face

namespace hairback {
// Runs from the crown down the right side, along the wavy lower edge and back up the left. The
// painted hair and the clips of the hair layers both come from this outline, so moving a point
// moves them together.
void hairPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 376, 955);
    cairo_curve_to(cr, 520, 955, 600, 860, 595, 700);
    cairo_curve_to(cr, 592, 560, 600, 460, 570, 380);
    cairo_curve_to(cr, 520, 340, 470, 360, 440, 350);
    cairo_curve_to(cr, 400, 335, 350, 360, 310, 345);
    cairo_curve_to(cr, 270, 335, 220, 360, 180, 375);
    cairo_curve_to(cr, 150, 460, 160, 560, 158, 700);
    cairo_curve_to(cr, 152, 860, 232, 955, 376, 955);
    cairo_close_path(cr);
}
} // namespace hairback

namespace limb {
double width(bool foot) {
    return foot ? 300 : 310;
}
double height(bool foot) {
    return foot ? 736 : 712;
}

// Fingers and toes are capsules ending at the nail positions the levels place the nails at, so every nail
// lands on a tip. All parts run the same way round, so their union fills (and clips) as one shape.
void path(cairo_t* cr, bool foot) {
    // Appends one closed part to the path. The calls pass the corners as lower left, lower right,
    // upper right, upper left; a part given in the opposite order would cancel the winding where
    // it overlaps another and leave a hole.
    auto quad = [cr](double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_line_to(cr, x3, y3);
        cairo_close_path(cr);
    };
    if (!foot) {
        // Each row holds the nail's centre x, its y and the finger's width.
        static const double nails[4][3] = {{27, 149, 38}, {106, 57, 46}, {162, 28, 48}, {225, 56, 46}};
        quad(66, 380, 240, 380, 236, 712, 62, 712); // forearm
        quad(14, 300, 272, 300, 240, 470, 66, 470); // wrist into the back of the hand
        roundedRect(cr, 10, 170, 266, 200, 60);     // back of the hand
        // The height is worked back from a fixed upper end at y 300, inside the back of the hand,
        // so a finger stays attached wherever its nail sits. The first row gives x 8 to 46 and y
        // 125 to 300.
        for (const auto& n : nails)
            roundedRect(cr, n[0] - n[2] / 2, n[1] - 24, n[2], 300 - (n[1] - 24), n[2] / 2);
        // Cairo does not save the path with the state, so the thumb stays in the path after the
        // restore while its rotation is undone.
        cairo_save(cr);
        cairo_translate(cr, 281, 234); // the thumb, angled out to the right
        // About 28 degrees. The rounded tip stays at the origin (281, 234) and the other end
        // swings up and left to about (222, 345), inside the back of the hand.
        cairo_rotate(cr, 0.49);
        roundedRect(cr, -24, -24, 48, 150, 24);
        cairo_restore(cr);
    } else {
        static const double nails[5][3] = {
            {42, 162, 36}, {87, 113, 40}, {128, 71, 42}, {176, 54, 46}, {250, 50, 64}};
        quad(82, 430, 236, 430, 232, 736, 80, 736); // shin
        roundedRect(cr, 22, 100, 264, 400, 100);    // the foot
        // Toes have a fixed length of 120 instead of a common upper end. The one at (42, 162)
        // covers y 136 to 256 and the big one at (250, 50) covers 24 to 144, so both run into the
        // foot, which starts at y 100.
        for (const auto& n : nails)
            roundedRect(cr, n[0] - n[2] / 2, n[1] - 26, n[2], 120, n[2] / 2);
    }
}
} // namespace limb

namespace hands {
// The hand outline, the palm creases and the henna pattern all take their position from these two
// points, so the pattern follows when a hand is moved.
void palmCentres(double out[2][2]) {
    out[0][0] = 147;
    out[0][1] = 330;
    out[1][0] = 491;
    out[1][1] = 330;
}

// Palms up, fingers down, thumbs toward the middle; parts run the same way round (see limb::path).
void path(cairo_t* cr) {
    double c[2][2];
    palmCentres(c);
    for (int side = 0; side < 2; ++side) {
        // The second hand is mirrored by changing the sign of offsets, not by a negative scale,
        // which would reverse the direction the parts run in.
        double x = c[side][0], dir = side == 0 ? 1 : -1;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x - 80, 400);
        cairo_line_to(cr, x + 80, 400);
        cairo_line_to(cr, x + 76, 740);
        cairo_line_to(cr, x - 76, 740);
        cairo_close_path(cr);
        roundedRect(cr, x - 112, 150, 224, 290, 90);
        // Offset from the palm centre and y of the fingertip. The capsules are 46 wide and 46
        // apart, so neighbours touch, and they end at y 230 inside the palm. On the first hand the
        // first finger spans x 55 to 101 and y 60 to 230.
        static const double fingers[4][2] = {{-69, 60}, {-23, 34}, {23, 30}, {69, 56}};
        for (const auto& f : fingers)
            roundedRect(cr, x + f[0] * dir - 23, f[1], 46, 230 - f[1], 23);
        cairo_save(cr);
        // the thumb leaves the palm's inner edge and points down toward the middle
        cairo_translate(cr, x + dir * 92, 330);
        // About 153 degrees, which turns the capsule's long axis downward and toward the other
        // hand. From (239, 330) the first thumb ends near (305, 200).
        cairo_rotate(cr, -dir * 2.67);
        roundedRect(cr, -24, -24, 48, 170, 24);
        cairo_restore(cr);
    }
}
} // namespace hands

namespace body {
void dressPath(cairo_t* cr, int style) {
    // shoulders at y 690, waist at 470, skirt to the bottom; the style varies the skirt's flare
    double flare = 180 + (style % 4) * 18;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 310 - 62, 700);
    cairo_curve_to(cr, 310 - 95, 690, 310 - 98, 640, 310 - 80, 560);
    cairo_curve_to(cr, 310 - 66, 520, 310 - 58, 490, 310 - 60, 470);
    cairo_curve_to(cr, 310 - 120, 330, 310 - flare, 120, 310 - flare - 10, 24);
    cairo_curve_to(cr, 310 - 80, 8, 310 + 80, 8, 310 + flare + 10, 24);
    cairo_curve_to(cr, 310 + flare, 120, 310 + 120, 330, 310 + 60, 470);
    cairo_curve_to(cr, 310 + 58, 490, 310 + 66, 520, 310 + 80, 560);
    cairo_curve_to(cr, 310 + 98, 640, 310 + 95, 690, 310 + 62, 700);
    cairo_close_path(cr);
}
} // namespace body

namespace {

// Expects a finished path. The fill preserves it so that the outline can follow the same shape.
void skin(cairo_t* cr) {
    rgb(cr, kSkin);
    cairo_fill_preserve(cr);
    outline(cr, kSkinLine, 3);
}

// Iris, pupil and highlight all scale with ry. With ry 20 the lids reach 19.5 above and 16.5 below
// y, and the iris has radius 17, so it almost fills the opening. Without the iris only the
// outlined white shape is drawn, for figures whose eyes come as layers.
void eye(cairo_t* cr, double x, double y, double rx, double ry, bool iris = true) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - rx, y);
    cairo_curve_to(cr, x - rx * 0.5, y + ry * 1.3, x + rx * 0.5, y + ry * 1.3, x + rx, y);
    cairo_curve_to(cr, x + rx * 0.5, y - ry * 1.1, x - rx * 0.5, y - ry * 1.1, x - rx, y);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    outline(cr, {0.2, 0.12, 0.1}, 3);
    if (!iris) return;
    ellipse(cr, x, y, ry * 0.85, ry * 0.85);
    rgb(cr, {0.38, 0.22, 0.12});
    cairo_fill(cr);
    ellipse(cr, x, y, ry * 0.4, ry * 0.4);
    cairo_set_source_rgb(cr, 0.05, 0.03, 0.03);
    cairo_fill(cr);
    ellipse(cr, x + ry * 0.3, y + ry * 0.3, ry * 0.18, ry * 0.18);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// The upper edge dips to w * 0.15 at the centre to form the bow, while the lower edge is one plain
// curve. The darker line between the lips is a separate open path, stroked last so that the fill
// does not hide it.
void lips(cairo_t* cr, double x, double y, double w, const Rgb& c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 4, y + w * 0.3, x - w * 0.05, y + w * 0.22, x, y + w * 0.15);
    cairo_curve_to(cr, x + w * 0.05, y + w * 0.22, x + w / 4, y + w * 0.3, x + w / 2, y);
    cairo_curve_to(cr, x + w / 4, y - w * 0.32, x - w / 4, y - w * 0.32, x - w / 2, y);
    cairo_close_path(cr);
    rgb(cr, c);
    cairo_fill_preserve(cr);
    outline(cr, c.darker(0.3), 2);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 5, y - w * 0.05, x + w / 5, y - w * 0.05, x + w / 2, y);
    outline(cr, c.darker(0.45), 2);
}

// Needs y-up coordinates with top above tip. The bridge is drawn on the left side only and stops
// just above the tip, where the second curve takes over.
void nose(cairo_t* cr, double x, double top, double tip, double half) {
    cairo_move_to(cr, x - 6, top);
    cairo_curve_to(cr, x - 10, top - (top - tip) * 0.5, x - half * 0.6, tip + 20, x - half * 0.4, tip + 4);
    outline(cr, kSkinLine, 3, 0.8);
    cairo_move_to(cr, x - half, tip + 8);
    cairo_curve_to(cr, x - half * 0.6, tip - 8, x + half * 0.6, tip - 8, x + half, tip + 8);
    outline(cr, kSkinLine, 3, 0.8);
    // Both nostrils go into one path, so a single translucent fill colours them.
    ellipse(cr, x - half * 0.45, tip + 2, 5, 3);
    ellipse(cr, x + half * 0.45, tip + 2, 5, 3);
    rgb(cr, kSkinLine.darker(0.2), 0.7);
    cairo_fill(cr);
}

void cheeks(cairo_t* cr, double left, double right, double y, double rx, double ry, double alpha) {
    ellipse(cr, left, y, rx, ry);
    ellipse(cr, right, y, rx, ry);
    rgb(cr, {0.95, 0.55, 0.55}, alpha);
    cairo_fill(cr);
}

// The control points sit at thirds of the width, raised by lift. For y 640 and lift 22 the middle
// of the stroke reaches y 656; the x0 end starts 4 lower than the x1 end.
void brow(cairo_t* cr, double x0, double x1, double y, double lift) {
    cairo_move_to(cr, x0, y - 4);
    cairo_curve_to(cr, (x0 * 2 + x1) / 3, y + lift, (x0 + x1 * 2) / 3, y + lift, x1, y);
    outline(cr, kHair, 7);
}

// The spa model: hair behind, shoulders wrapped in a towel, the face.
void spaModel(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, face::W, face::H);
    using namespace face;
    // The figure is painted back to front, so later shapes hide the seams of earlier ones: the
    // shoulders cover the foot of the neck and the face covers its upper end.
    ellipse(cr, cx, 640, 250, 300);
    rgb(cr, kHair);
    cairo_fill(cr);
    // neck and shoulders
    cairo_rectangle(cr, cx - 70, 180, 140, 200);
    skin(cr);
    cairo_move_to(cr, 30, 0);
    cairo_curve_to(cr, 40, 140, 140, 200, cx, 215);
    cairo_curve_to(cr, 616, 200, 712, 140, 722, 0);
    cairo_close_path(cr);
    skin(cr);
    // the spa towel around the chest
    cairo_move_to(cr, 60, 0);
    cairo_curve_to(cr, 120, 110, 260, 130, cx, 120);
    cairo_curve_to(cr, 500, 130, 640, 110, 692, 0);
    cairo_close_path(cr);
    fillOutline(cr, {0.98, 0.98, 1}, {0.75, 0.8, 0.9}, 4);
    // The lower ends are 120 apart and the upper ends 110, so the folds converge: the first leans
    // 20 to the right, the middle ones less, and the last 20 to the left.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 120 + i * 120, 10);
        cairo_line_to(cr, 140 + i * 110, 90);
        outline(cr, {0.75, 0.8, 0.9}, 3, 0.6);
    }
    ellipse(cr, cx - rx - 8, eyeY - 10, 26, 46);
    skin(cr);
    ellipse(cr, cx + rx + 8, eyeY - 10, 26, 46);
    skin(cr);
    outlinePath(cr);
    // The light spot is centred 40 above the face centre and fades to plain skin at radius 234.
    // The top of the oval lies 250 away, beyond the last stop, where Cairo's default padding keeps
    // the plain skin colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy + 40, 40, cx, cy, rx * 1.2);
    cairo_pattern_add_color_stop_rgb(p, 0, kSkin.lighter(0.25).r, kSkin.lighter(0.25).g,
                                     kSkin.lighter(0.25).b);
    cairo_pattern_add_color_stop_rgb(p, 1, kSkin.r, kSkin.g, kSkin.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference once the pattern is the source, so this releases only
    // the local one.
    cairo_pattern_destroy(p);
    outline(cr, kSkinLine, 4);
    eye(cr, eyeL, eyeY, 42, 20);
    eye(cr, eyeR, eyeY, 42, 20);
    brow(cr, 232, 332, 640, 22);
    brow(cr, 424, 524, 640, 22);
    nose(cr, cx, 610, 495, 28);
    lips(cr, cx, mouthY, 96, {0.82, 0.42, 0.45});
    cheeks(cr, 262, 494, 480, 40, 22, 0.25);
}

// The hair spa model, seen from behind: the back of the head, long hair, shoulders in a towel.
void hairModel(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, hairback::W, hairback::H);
    cairo_move_to(cr, 20, 0);
    cairo_curve_to(cr, 30, 220, 150, 300, 376, 310);
    cairo_curve_to(cr, 602, 300, 722, 220, 732, 0);
    cairo_close_path(cr);
    skin(cr);
    cairo_move_to(cr, 50, 0);
    cairo_curve_to(cr, 110, 170, 250, 200, 376, 195);
    cairo_curve_to(cr, 502, 200, 642, 170, 702, 0);
    cairo_close_path(cr);
    fillOutline(cr, {0.98, 0.98, 1}, {0.75, 0.8, 0.9}, 4);
    // The ears come before the hair so that it covers their inner part.
    ellipse(cr, 150, 760, 22, 40);
    skin(cr);
    ellipse(cr, 602, 760, 22, 40);
    skin(cr);
    hairback::hairPath(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 950, 0, 340);
    // An entry without colours gets this brown.
    Rgb h = a.colours.empty() ? Rgb{0.35, 0.2, 0.12} : a.col(0);
    cairo_pattern_add_color_stop_rgb(p, 0, h.lighter(0.15).r, h.lighter(0.15).g, h.lighter(0.15).b);
    cairo_pattern_add_color_stop_rgb(p, 1, h.darker(0.2).r, h.darker(0.2).g, h.darker(0.2).b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, h.darker(0.5), 4);
    // Strands start bunched near the crown and fan out downward. The first runs from x 320 at the
    // top to 190 at y 380, the last from 429 to 554.
    for (int i = 0; i < 14; ++i) {
        double x = 190 + i * 28;
        cairo_move_to(cr, 376 + (x - 376) * 0.3, 930);
        cairo_curve_to(cr, x - 10, 800, x + 12, 600, x, 380);
        outline(cr, h.lighter(0.35), 3, 0.5);
    }
}

// The control points lie 6 below the ends, so the middle sags by 4.5 and reads as a faint smile.
void faceLine(cairo_t* cr, double x, double y, double w) {
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 4, y - 6, x + w / 4, y - 6, x + w / 2, y);
    outline(cr, kSkinLine, 3);
}

// The makeup head: skin, ears, neck and nose; eyes, lips, brows and hair are layers of their own.
void makeupHead(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, head::W, head::H);
    using namespace head;
    cairo_rectangle(cr, cx - 48, 0, 96, 80);
    skin(cr);
    ellipse(cr, cx - rx - 4, 195, 20, 36);
    skin(cr);
    ellipse(cr, cx + rx + 4, 195, 20, 36);
    skin(cr);
    // With this shape the chin comes down to about y 14, over the neck, whose top is at 80. The
    // top of the oval is y 400, which leaves 120 of the canvas for hair.
    faceOvalPath(cr, cx, cy, rx, ry, {1.1, 0.3, 0.5, 0.86, 0.25});
    skin(cr);
    // closed eye sockets, under the white-eye and lens layers
    eye(cr, eyeL, eyeY, 40, 17, false);
    eye(cr, eyeR, eyeY, 40, 17, false);
    nose(cr, cx, 200, 128, 34);
    faceLine(cr, 206, 80, 60);
    cheeks(cr, 112, 298, 150, 34, 18, 0.2);
}

// Shoulders and chest of the makeup bride; the head sits on the neck at (394, 604).
void bust(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, 788, 420);
    // The neck runs to y 430 on a canvas 420 high, so its upper outline falls outside and the neck
    // has no line where the head joins.
    cairo_rectangle(cr, 394 - 52, 250, 104, 180);
    skin(cr);
    cairo_move_to(cr, 20, 0);
    cairo_curve_to(cr, 30, 200, 200, 280, 394, 285);
    cairo_curve_to(cr, 588, 280, 758, 200, 768, 0);
    cairo_close_path(cr);
    skin(cr);
    Rgb blouse = a.col(0);
    cairo_move_to(cr, 60, 0);
    cairo_curve_to(cr, 80, 150, 220, 200, 300, 210);
    cairo_curve_to(cr, 340, 160, 448, 160, 488, 210);
    cairo_curve_to(cr, 568, 200, 708, 150, 728, 0);
    cairo_close_path(cr);
    fillShaded(cr, blouse, 0, 210);
    outline(cr, blouse.darker(0.4), 4);
    // Ten stars, at x 100 to 640. The sine of x in radians only serves as a repeatable scatter and
    // keeps their centres between y 40 and 80.
    for (double x = 100; x < 700; x += 60) {
        star(cr, x, 60 + std::sin(x) * 20, 10, 4, 5);
        rgb(cr, a.col(2));
        cairo_fill(cr);
    }
}

void dressupBody(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, body::W, body::H);
    // One number selects the skirt's flare, the matching width of the border and the shape of the
    // motifs.
    int n = static_cast<int>(a.num("n", 0));
    // arms and neck
    cairo_rectangle(cr, 310 - 16, 680, 32, 60);
    skin(cr);
    // Side mirrors the x offsets around the body axis at 310. The arms come before the dress,
    // which then covers their shoulder ends, and each hand is drawn over the open end of its arm.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 310 + side * 78, 680);
        cairo_curve_to(cr, 310 + side * 118, 600, 310 + side * 130, 470, 310 + side * 118, 380);
        cairo_line_to(cr, 310 + side * 96, 382);
        cairo_curve_to(cr, 310 + side * 104, 480, 310 + side * 94, 600, 310 + side * 60, 660);
        cairo_close_path(cr);
        skin(cr);
        ellipse(cr, 310 + side * 108, 368, 16, 20);
        skin(cr);
    }
    Rgb c = a.col(0);
    body::dressPath(cr, n);
    fillShaded(cr, c, 960, 0);
    outline(cr, c.darker(0.45), 4);
    // border and motifs so dresses differ at a glance
    cairo_move_to(cr, 310 - 190 - (n % 4) * 18, 60);
    // The border ends at the hem's half width, 190 plus 18 for each flare step, the same sum as in
    // dressPath: n = 2 gives 226 in both. They have to change together.
    cairo_curve_to(cr, 310 - 80, 44, 310 + 80, 44, 310 + 190 + (n % 4) * 18, 60);
    outline(cr, a.col(2), 18);
    cairo_move_to(cr, 310 - 60, 470);
    cairo_line_to(cr, 310 + 60, 470);
    outline(cr, a.col(2), 10);
    // Seeding from the entry's name gives the same dress the same pattern on every run.
    unsigned seed = seedOf(a.entry->name);
    for (int i = 0; i < 26; ++i) {
        seed = seed * 1103515245u + 12345u;
        double y = 90 + (seed >> 8) % 360;
        // The scatter widens with the skirt, from about 63 either side of the axis near the waist
        // to 178 at y 90.
        double spread = 60 + (460 - y) * 0.32;
        // The cast comes before the subtraction because the unsigned remainder would wrap for
        // values below 100.
        double x = 310 + (static_cast<int>((seed >> 4) % 200) - 100) / 100.0 * spread;
        if (n % 2)
            star(cr, x, y, 9, 4, 5);
        else
            ellipse(cr, x, y, 6, 6);
        rgb(cr, a.col(2), 0.85);
        cairo_fill(cr);
    }
}

// The bride on the title screen: a whole figure with her face.
void bride(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, 460, 760);
    Rgb c = a.col(0);
    ellipse(cr, 230, 600, 105, 120);
    rgb(cr, kHair);
    cairo_fill(cr);
    cairo_rectangle(cr, 205, 460, 50, 60);
    skin(cr);
    ellipse(cr, 230, 590, 80, 96);
    skin(cr);
    eye(cr, 200, 600, 17, 9);
    eye(cr, 260, 600, 17, 9);
    brow(cr, 180, 218, 625, 8);
    brow(cr, 242, 280, 625, 8);
    lips(cr, 230, 545, 36, {0.85, 0.25, 0.35});
    ellipse(cr, 230, 660, 8, 8);
    rgb(cr, {0.85, 0.1, 0.2});
    cairo_fill(cr);
    cairo_move_to(cr, 120, 0);
    cairo_curve_to(cr, 150, 200, 150, 380, 160, 470);
    cairo_curve_to(cr, 200, 480, 260, 480, 300, 470);
    cairo_curve_to(cr, 310, 380, 310, 200, 340, 0);
    cairo_close_path(cr);
    fillShaded(cr, c, 480, 0);
    outline(cr, c.darker(0.4), 4);
    // veil over the head and shoulders
    cairo_move_to(cr, 230, 720);
    // The path goes down the outer edge and returns along the inner one, so the veil is a band
    // that leaves the middle of the face open. It comes after the dress and face, which show
    // through it.
    cairo_curve_to(cr, 120, 720, 110, 560, 90, 300);
    cairo_line_to(cr, 130, 300);
    cairo_curve_to(cr, 150, 500, 160, 640, 230, 690);
    cairo_curve_to(cr, 300, 640, 310, 500, 330, 300);
    cairo_line_to(cr, 370, 300);
    cairo_curve_to(cr, 350, 560, 340, 720, 230, 720);
    cairo_close_path(cr);
    rgb(cr, a.col(2), 0.55);
    cairo_fill(cr);
    for (double y = 40; y < 420; y += 60) {
        cairo_move_to(cr, 140 + (420 - y) * 0.05, y);
        cairo_line_to(cr, 320 - (420 - y) * 0.05, y);
        outline(cr, a.col(3), 5, 0.8);
    }
}

void limbPicture(Art& a, bool foot) {
    cairo_t* cr = a.cr;
    YUp up(a, limb::width(foot), limb::height(foot));
    // outline first, fill over it: the parts' inner edges vanish and only the outer edge stays
    limb::path(cr, foot);
    // Half of the 6 wide line lies inside the shape and is covered by the fill, so about 3 units
    // remain visible outside.
    outline(cr, kSkinLine, 6);
    limb::path(cr, foot);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, limb::width(foot), 0);
    Rgb l = kSkin.lighter(0.15), d = kSkin.darker(0.08);
    cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // The gradient fill kept the limb's path. Without this the first crease would be added to it
    // and its stroke would trace every finger again.
    cairo_new_path(cr);
    // knuckle or ankle creases
    if (!foot) {
        // These are the centres of the three longer fingers in limb::path, and the creases have to
        // move with them.
        for (double x : {106.0, 162.0, 225.0}) {
            cairo_move_to(cr, x - 14, 250);
            cairo_curve_to(cr, x - 5, 244, x + 5, 244, x + 14, 250);
            outline(cr, kSkinLine, 2, 0.6);
        }
    }
}

// Binds the flag so that the shared painter fits the table's one-argument form.
void hand(Art& a) {
    limbPicture(a, false);
}
void foot(Art& a) {
    limbPicture(a, true);
}

// Uses the same outline-then-fill order as limbPicture to hide the joins. The palm creases are
// placed relative to palmCentres.
void henaHands(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, hands::W, hands::H);
    hands::path(cr);
    outline(cr, kSkinLine, 6);
    hands::path(cr);
    rgb(cr, kSkin);
    cairo_fill(cr);
    double c[2][2];
    hands::palmCentres(c);
    for (auto& p : c) {
        cairo_move_to(cr, p[0] - 60, p[1] + 40);
        cairo_curve_to(cr, p[0] - 20, p[1] + 10, p[0] + 20, p[1] + 10, p[0] + 60, p[1] + 50);
        outline(cr, kSkinLine, 2, 0.5);
    }
}

// Sleeves or cuffs over the top of an arm or a leg; mostly off screen.
void sleeve(Art& a) {
    cairo_t* cr = a.cr;
    // There is no YUp here: y 0 is the top edge and the sizes are fractions of the canvas, so the
    // sleeve fits whatever size the entry asks for. The trim band at 0.86 to 0.94 stays just
    // inside the lower edge at 0.96.
    roundedRect(cr, a.w * 0.08, 0, a.w * 0.84, a.h * 0.96, a.w * 0.2);
    fillShaded(cr, a.col(0), 0, a.h);
    outline(cr, a.col(0).darker(0.4), 4);
    cairo_rectangle(cr, a.w * 0.08, a.h * 0.86, a.w * 0.84, a.h * 0.08);
    rgb(cr, a.col(2));
    cairo_fill(cr);
}

} // namespace

// The painters have internal linkage, so this table is how the rest of the program reaches them.
// Note that "hand" is the single spa hand and "hands" the henna pair.
void addFigurePainters(PainterTable& t) {
    t["spamodel"] = spaModel;
    t["hairmodel"] = hairModel;
    t["head"] = makeupHead;
    t["bust"] = bust;
    t["body"] = dressupBody;
    t["bride"] = bride;
    t["hand"] = hand;
    t["foot"] = foot;
    t["hands"] = henaHands;
    t["sleeve"] = sleeve;
}

} // namespace assets
