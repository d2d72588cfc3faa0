// Tools, trays, containers and the small things the player handles, as simple silhouettes.
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Painters.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

const Rgb kWhite{1, 1, 1};
// These fixed colours bypass a.col, so the scissor blades, the applicator's loop and the cutter's
// lower jaw stay grey whatever colours the entry supplies. Channels run from 0 to 1, as cairo
// expects.
const Rgb kMetal{0.72, 0.75, 0.8};
const Rgb kDark{0.2, 0.16, 0.2};

// Rotates the context about the canvas centre by deg degrees (clockwise on screen).
struct Turn {
    // Held so the destructor can restore the same context. The Art must therefore outlive the
    // Turn, which holds when the Turn is a local of the painter.
    cairo_t* cr;
    Turn(const Art& a, double deg) : cr(a.cr) {
        // The steps apply to points in reverse: move the centre to the origin, rotate, move back.
        // On a 100 by 100 canvas with deg 90, the top middle (50, 0) becomes (0, -50), then (50,
        // 0), and lands at (100, 50), the middle of the right edge. Without the two shifts the
        // picture would swing around the canvas corner.
        cairo_save(cr);
        cairo_translate(cr, a.w / 2, a.h / 2);
        cairo_rotate(cr, deg * M_PI / 180);
        cairo_translate(cr, -a.w / 2, -a.h / 2);
    }
    // Undoes the save at scope exit, which also covers the early returns in bottle, cone and
    // spoon. The restore brings back the whole graphics state, so colours, line widths and dashes
    // set while turned do not carry over either.
    ~Turn() { cairo_restore(cr); }
};

// A highlight at 40% white, so the colour below still shows through. The corner radius is half the
// width, which gives a tall narrow box round ends. It has to be drawn after the surface it
// brightens, or that surface would cover it.
void shine(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, w / 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
}

// bottle: a body, a shoulder and a cap; tilt=deg pours it.
void bottle(Art& a) {
    cairo_t* cr = a.cr;
    // Set up before the caponly branch so that a lone cap turns about the same canvas centre as
    // the full bottle. A cap given the same canvas size and tilt as its bottle then lands exactly
    // where the bottle's own cap would be.
    Turn t(a, a.num("tilt", 0));
    // The body takes 62% of the width and is centred; cap and neck are stacked above it. For a 100
    // by 200 canvas, bw is 62, bx 19, capH 32 and neckH 20, so the body starts at y 52 and is 145
    // high, leaving 3 pixels below it for the outline.
    double w = a.w, h = a.h, bw = w * 0.62, bx = (w - bw) / 2;
    double capH = h * 0.16, neckH = h * 0.1;
    if (a.has("caponly")) {
        // the cap alone, where it sits on the bottle's canvas (it is a child at the bottle's centre)
        roundedRect(cr, w * 0.33, 2, w * 0.34, capH, 4);
        // The cap takes the second colour here and in the full drawing below. Keep the two boxes
        // and their colours in step, or the cap will jump or change when it is split off as a
        // child.
        fillOutline(cr, a.col(1), a.col(1).darker(0.3), 2);
        return;
    }
    roundedRect(cr, bx, capH + neckH, bw, h - capH - neckH - 3, bw * 0.22);
    fillShaded(cr, a.col(0), capH, h);
    outline(cr, a.col(0).darker(0.4), 2.5);
    // The neck is painted after the body and reaches 6 pixels into it, which hides the body's top
    // outline where the two meet.
    roundedRect(cr, w * 0.38, capH, w * 0.24, neckH + 6, 3);
    fillOutline(cr, a.col(0).lighter(0.3), a.col(0).darker(0.4), 2);
    if (!a.has("nocap")) {
        roundedRect(cr, w * 0.33, 2, w * 0.34, capH, 4);
        fillOutline(cr, a.col(1), a.col(1).darker(0.3), 2);
    }
    roundedRect(cr, bx + bw * 0.12, h * 0.5, bw * 0.76, h * 0.24, 6);
    fillOutline(cr, kWhite, a.col(0).darker(0.2), 1.5, 0.9);
    // The first word doubles as the label text. As "nocap" is an option and not a label, it is
    // kept off the bottle.
    if (!a.words.empty() && a.words[0] != "nocap")
        text(cr, a.words[0], w / 2, h * 0.62, h * 0.1, bw * 0.7, a.col(0).darker(0.4));
    shine(cr, bx + bw * 0.1, capH + neckH + 8, bw * 0.12, h * 0.3);
}

// jar: a wide tub with a lid (cream pots, the soap dish, the wax pot).
void jar(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    bool open = a.has("open");
    roundedRect(cr, w * 0.08, h * 0.3, w * 0.84, h * 0.66, w * 0.12);
    fillShaded(cr, a.col(0), h * 0.3, h);
    outline(cr, a.col(0).darker(0.4), 2.5);
    if (open) {
        // The opening spans 0.42 of the width to either side, matching the tub's 0.84, and shows
        // the contents in the third colour. The closed jar uses the second colour for its lid
        // instead, so an entry used both ways needs all three.
        ellipse(cr, w / 2, h * 0.32, w * 0.42, h * 0.1);
        fillOutline(cr, a.col(2), a.col(0).darker(0.4), 2);
    } else {
        roundedRect(cr, w * 0.04, h * 0.12, w * 0.92, h * 0.22, 8);
        fillOutline(cr, a.col(1), a.col(1).darker(0.3), 2.5);
    }
    roundedRect(cr, w * 0.2, h * 0.5, w * 0.6, h * 0.28, 6);
    rgb(cr, kWhite, 0.85);
    cairo_fill(cr);
    if (!a.words.empty()) text(cr, a.words[0], w / 2, h * 0.64, h * 0.14, w * 0.55, a.col(0).darker(0.45));
}

// applicator kind: a handle with a working end (sponge, brush, loop, dropper), pointing to the upper left.
void applicator(Art& a) {
    cairo_t* cr = a.cr;
    std::string kind = a.word(0, "sponge");
    double w = a.w, h = a.h;
    // The handle runs from the lower right (x0, y0) to (x1, y1), where the working end attaches.
    // The brush, loop and dropper use this second point as their joint, so moving it moves them as
    // well, while the sponge has its own fixed corner.
    double x0 = w * 0.9, y0 = h * 0.9, x1 = w * 0.3, y1 = h * 0.32;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    outline(cr, a.col(1), std::min(w, h) * 0.12);
    // A second, thicker and darker stroke over the lower half forms the grip. It must follow the
    // full-length stroke, which would otherwise paint over it.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, (x0 + x1) / 2, (y0 + y1) / 2);
    outline(cr, a.col(1).darker(0.3), std::min(w, h) * 0.14);
    double r = std::min(w, h) * 0.22;
    if (kind == "sponge") {
        // The sponge covers the end of the handle: on a 100 by 100 canvas r is 22, so it spans
        // about 6 to 54 across and 6 to 46 down, with the handle ending at (30, 32). The speckles
        // are centred at half its size, 1.1r and 0.9r from its corner.
        roundedRect(cr, w * 0.06, h * 0.06, r * 2.2, r * 1.8, r * 0.5);
        fillOutline(cr, a.col(0), a.col(0).darker(0.35), 2.5);
        speckles(cr, w * 0.06 + r * 1.1, h * 0.06 + r * 0.9, r, r * 0.8, 14, 2, 4, a.col(0).darker(0.25), 0.7,
                 3);
    } else if (kind == "brush") {
        // One closed tuft that leaves the handle's end, runs out to a point near the upper left
        // corner and returns along its other side. An unknown kind matches none of these branches
        // and leaves the bare handle.
        cairo_move_to(cr, x1, y1);
        cairo_curve_to(cr, x1 - r, y1 - r * 0.2, w * 0.05, h * 0.12, w * 0.06, h * 0.05);
        cairo_curve_to(cr, w * 0.12, h * 0.06, x1 - r * 0.2, y1 - r, x1, y1);
        cairo_close_path(cr);
        fillOutline(cr, a.col(0), a.col(0).darker(0.35), 2.5);
    } else if (kind == "loop") {
        ellipse(cr, w * 0.16, h * 0.2, r * 0.7, r * 0.7);
        outline(cr, kMetal.darker(0.3), r * 0.3);
        cairo_move_to(cr, w * 0.16 + r * 0.5, h * 0.2 + r * 0.5);
        cairo_line_to(cr, x1, y1);
        outline(cr, kMetal.darker(0.3), r * 0.25);
    } else if (kind == "dropper") {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, w * 0.12, h * 0.14);
        outline(cr, a.col(0), r * 0.5);
        ellipse(cr, w * 0.1, h * 0.12, r * 0.3, r * 0.3);
        rgb(cr, a.col(0).darker(0.3));
        cairo_fill(cr);
    }
}

// blob: a soft opaque round stamp (the erasing brushes); its opaque pixels do the work.
void blob(Art& a) {
    cairo_t* cr = a.cr;
    double cx = a.w / 2, cy = a.h / 2;
    // The gradient fades only beyond 70% of its radius. On a 100 by 100 canvas the stamp is fully
    // opaque out to 35 pixels and drops to nothing over the last 15, so widening the last step
    // softens the edge but shrinks the area that works at full strength.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(a.w, a.h) / 2);
    Rgb c = a.col(0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    ellipse(cr, cx, cy, a.w / 2, a.h / 2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this releases only the one from
    // the create call. Leaving it out would leak a pattern for every blob drawn.
    cairo_pattern_destroy(p);
}

void spatula(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    cairo_move_to(cr, w * 0.88, h * 0.88);
    cairo_line_to(cr, w * 0.45, h * 0.45);
    outline(cr, a.col(1), std::min(w, h) * 0.11);
    cairo_save(cr);
    // The blade is described around its own origin and turned 45 degrees anticlockwise, which
    // points its upright long side to the upper left, in line with a handle on a square canvas.
    // The restore ends this local system.
    cairo_translate(cr, w * 0.3, h * 0.3);
    cairo_rotate(cr, -M_PI / 4);
    roundedRect(cr, -w * 0.14, -h * 0.26, w * 0.28, h * 0.42, w * 0.12);
    fillOutline(cr, a.col(0), a.col(0).darker(0.35), 2.5);
    cairo_restore(cr);
}

// scissors open|closed (and hs_scissor_* frames): two blades and two finger rings.
void scissors(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h, open = a.has("open") ? 0.32 : 0.1;
    double px = w * 0.55, py = h / 2;
    // Each half is a blade to the left of the pivot and a ring to the right. For side 1 the
    // positive angle raises the blade and lowers its ring; side -1 mirrors that. The halves cross
    // as real scissors do, and "open" spreads blades and rings together: 0.32 radians each way,
    // against 0.1 when closed.
    for (int side : {-1, 1}) {
        double ang = side * open;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, ang);
        cairo_move_to(cr, 0, -h * 0.05);
        cairo_line_to(cr, -w * 0.52, side * h * 0.02);
        cairo_line_to(cr, 0, h * 0.07);
        cairo_close_path(cr);
        fillOutline(cr, kMetal, kMetal.darker(0.4), 2);
        ellipse(cr, w * 0.3, side * h * 0.16, w * 0.1, h * 0.14);
        outline(cr, a.col(0), std::min(w, h) * 0.06);
        cairo_restore(cr);
    }
    // The screw comes last so it sits over both blades. It is drawn outside the loop's rotated
    // contexts, at the shared pivot.
    ellipse(cr, px, py, 4, 4);
    rgb(cr, kDark);
    cairo_fill(cr);
}

void tweezer(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h, open = a.has("open") ? 0.12 : 0.03;
    // Both arms start at the same lower right joint and differ only by the sign of their angle. On
    // a 100 by 100 canvas an arm is about 115 long, so the tips stand about 27 apart when open and
    // 7 when closed.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, w * 0.92, h * 0.88);
        cairo_rotate(cr, side * open);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -w * 0.84, -h * 0.78);
        outline(cr, a.col(0), std::min(w, h) * 0.07);
        cairo_restore(cr);
    }
}

void dryer(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    // the nozzle points to the lower left (the air comes out near the left edge)
    roundedRect(cr, w * 0.55, h * 0.45, w * 0.18, h * 0.5, w * 0.06);
    fillOutline(cr, a.col(0).darker(0.15), a.col(0).darker(0.45), 2.5);
    // The order builds the overlap: the body hides the top of the handle, and the nozzle painted
    // next lies over the body's left side.
    ellipse(cr, w * 0.62, h * 0.35, w * 0.33, h * 0.28);
    fillShaded(cr, a.col(0), 0, h * 0.6);
    outline(cr, a.col(0).darker(0.45), 2.5);
    roundedRect(cr, w * 0.02, h * 0.24, w * 0.36, h * 0.22, 8);
    fillOutline(cr, a.col(0).darker(0.1), a.col(0).darker(0.45), 2.5);
    ellipse(cr, w * 0.7, h * 0.35, w * 0.12, w * 0.12);
    outline(cr, kWhite, 3, 0.7);
}

void shower(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    cairo_move_to(cr, w * 0.85, h * 0.95);
    cairo_curve_to(cr, w * 0.8, h * 0.7, w * 0.7, h * 0.6, w * 0.55, h * 0.5);
    outline(cr, a.col(1), std::min(w, h) * 0.12);
    ellipse(cr, w * 0.4, h * 0.38, w * 0.32, h * 0.3);
    fillShaded(cr, a.col(0), 0, h * 0.7);
    outline(cr, a.col(0).darker(0.45), 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // A grid of three by three holes centred on the head: x runs 0.3, 0.4, 0.5 and y 0.28,
            // 0.38, 0.48 around (0.4, 0.38). The spacing follows the canvas, but each hole keeps a
            // 3 pixel radius.
            ellipse(cr, w * (0.3 + i * 0.1), h * (0.28 + j * 0.1), 3, 3);
            rgb(cr, a.col(0).darker(0.5));
            cairo_fill(cr);
        }
}

// The translucent water over a shower while it cannot be used yet.
void showerCover(Art& a) {
    cairo_t* cr = a.cr;
    // Uses the centre of the head in shower with radii larger by 0.04 of the canvas, so on a
    // canvas of equal size the water covers the head and its outline. Moving the head means moving
    // this too.
    ellipse(cr, a.w * 0.4, a.h * 0.38, a.w * 0.36, a.h * 0.34);
    rgb(cr, a.col(0), 0.45);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, a.w * (0.22 + i * 0.08), a.h * 0.62);
        cairo_line_to(cr, a.w * (0.18 + i * 0.08), a.h * 0.9);
        outline(cr, a.col(0).darker(0.2), 3, 0.6);
    }
}

void towel(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    bool folded = a.has("folded");
    roundedRect(cr, w * 0.05, h * 0.1, w * 0.9, h * (folded ? 0.6 : 0.8), 14);
    fillShaded(cr, a.col(0), 0, h);
    outline(cr, a.col(0).darker(0.35), 3);
    for (int i = 0; i < 2; ++i) {
        // The stripes are measured from the visible lower edge. A folded towel ends at 0.7 of the
        // height and gets its first stripe at 0.6; an open one ends at 0.9 and gets it at 0.78.
        // The second stripe sits 12 pixels higher in both cases.
        double y = h * (folded ? 0.6 : 0.78) - i * 12;
        cairo_move_to(cr, w * 0.05, y);
        cairo_line_to(cr, w * 0.95, y);
        outline(cr, a.col(2), 5);
    }
    if (folded) {
        // The turned-under layer starts at 0.7 of the height, exactly where the folded sheet ends,
        // so the two edges must change together.
        roundedRect(cr, w * 0.05, h * 0.7, w * 0.9, h * 0.2, 10);
        fillOutline(cr, a.col(0).darker(0.12), a.col(0).darker(0.35), 3);
    }
}

void cotton(Art& a) {
    cairo_t* cr = a.cr;
    double cx = a.w / 2, cy = a.h / 2, r = std::min(a.w, a.h) / 2 - 3;
    bool ball = a.has("ball");
    if (ball) {
        // Six lobes, 60 degrees apart, make the fluffy edge. A lobe's centre is 0.4r out and its
        // radius 0.55r, so the ball reaches 0.95r and stays within the size used for the flat pad.
        for (int i = 0; i < 6; ++i) {
            double ang = i * M_PI / 3;
            ellipse(cr, cx + std::cos(ang) * r * 0.4, cy + std::sin(ang) * r * 0.4, r * 0.55, r * 0.55);
        }
    } else {
        ellipse(cr, cx, cy, r, r * 0.85);
    }
    fillOutline(cr, kWhite, {0.8, 0.8, 0.85}, 2);
    // The speckle seed comes from the entry's name, so used pads with different names need not
    // share one pattern. This reads a.entry, which must be set whenever "used" is given.
    if (a.has("used"))
        speckles(cr, cx, cy, r * 0.6, r * 0.5, 24, 2, 6, a.col(0), 0.75, seedOf(a.entry->name));
    if (a.has("stain")) {
        // Clears whatever path is still pending, so that the fill below paints the stain's ellipse
        // alone.
        cairo_new_path(cr);
        ellipse(cr, cx, cy, r * 0.6, r * 0.5);
        rgb(cr, a.col(0), 0.7);
        cairo_fill(cr);
    }
}

void soapBar(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, a.w * 0.06, a.h * 0.18, a.w * 0.88, a.h * 0.66, a.h * 0.3);
    fillShaded(cr, a.col(0), 0, a.h);
    outline(cr, a.col(0).darker(0.35), 2.5);
    text(cr, a.word(0, "SOAP"), a.w / 2, a.h / 2, a.h * 0.24, a.w * 0.6, a.col(0).darker(0.35));
}

void magnifier(Art& a) {
    cairo_t* cr = a.cr;
    double r = std::min(a.w, a.h) * 0.3;
    // The handle goes first so the lens can cover where it begins. On a 100 by 100 canvas the
    // handle starts at (55, 55), while the lens reaches about (59, 59) along the diagonal.
    cairo_move_to(cr, a.w * 0.55, a.h * 0.55);
    cairo_line_to(cr, a.w * 0.92, a.h * 0.92);
    outline(cr, a.col(1), r * 0.35);
    ellipse(cr, a.w * 0.38, a.h * 0.38, r, r);
    rgb(cr, {0.8, 0.92, 1}, 0.6);
    // Keeps the circle after filling, so the rim can be stroked along the same path without
    // building it again.
    cairo_fill_preserve(cr);
    outline(cr, a.col(0), r * 0.18);
}

// cone part: the henna cone (whole, back, front, the paste inside, packed, lying)
void cone(Art& a) {
    cairo_t* cr = a.cr;
    std::string part = a.word(0, "whole");
    double w = a.w, h = a.h;
    // Only "lying" turns the cone; the other parts get a rotation of 0, which changes nothing. The
    // layers of an upright cone therefore share coordinates and line up when stacked on canvases
    // of equal size.
    Turn t(a, part == "lying" ? 70 : 0);
    auto shape = [&] {
        cairo_move_to(cr, w * 0.2, h * 0.15);
        cairo_line_to(cr, w * 0.8, h * 0.15);
        cairo_line_to(cr, w * 0.52, h * 0.97);
        cairo_line_to(cr, w * 0.48, h * 0.97);
        cairo_close_path(cr);
    };
    // The paste is a smaller triangle that stays inside the cone's sides. At 0.22 of the height
    // the cone's left side is at about 0.224 of the width and the paste begins at 0.26, so it
    // shows no paste outside the wall.
    if (part == "henna") {
        cairo_move_to(cr, w * 0.26, h * 0.22);
        cairo_line_to(cr, w * 0.74, h * 0.22);
        cairo_line_to(cr, w * 0.5, h * 0.9);
        cairo_close_path(cr);
        rgb(cr, a.col(0));
        cairo_fill(cr);
        return;
    }
    shape();
    // The front is passed 0.55 so paste drawn beneath it can show through the wall, while the
    // other parts use 1. The back takes the second colour and skips the bands, which belong to the
    // outside.
    double alpha = part == "front" ? 0.55 : 1.0;
    fillShaded(cr, a.col(part == "back" ? 1 : 0), 0, h, alpha);
    outline(cr, a.col(0).darker(0.4), 2.5);
    if (part != "back") {
        cairo_move_to(cr, w * 0.28, h * 0.35);
        cairo_line_to(cr, w * 0.72, h * 0.45);
        cairo_move_to(cr, w * 0.32, h * 0.55);
        cairo_line_to(cr, w * 0.66, h * 0.62);
        outline(cr, a.col(2), 3, 0.8);
    }
    // The folded top is left off "back" and "front", so a cone built from those layers stays open
    // until "pack" is shown.
    if (part == "pack" || part == "whole" || part == "lying") {
        cairo_move_to(cr, w * 0.18, h * 0.15);
        cairo_curve_to(cr, w * 0.3, h * 0.02, w * 0.7, h * 0.02, w * 0.82, h * 0.15);
        cairo_close_path(cr);
        fillOutline(cr, a.col(0).darker(0.2), a.col(0).darker(0.45), 2.5);
    }
}

void spoon(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    // The turn comes before the filling branch, so a filling with the same tilt and canvas size
    // follows its spoon. Changing the tilt of one without the other would slide the paste out of
    // the bowl.
    Turn t(a, a.num("tilt", 0));
    if (a.has("filling")) {
        // a child at the spoon's centre on the spoon's canvas: the paste lies in the spoon's bowl
        ellipse(cr, w / 2, h * 0.17, w * 0.34, h * 0.11);
        rgb(cr, a.col(0));
        cairo_fill(cr);
        return;
    }
    cairo_move_to(cr, w / 2, h * 0.3);
    cairo_line_to(cr, w / 2, h * 0.97);
    outline(cr, a.col(0), w * 0.16);
    // The bowl ends at 0.33 of the height and the handle starts at 0.3. Painting the bowl second
    // hides the handle's blunt end.
    ellipse(cr, w / 2, h * 0.17, w * 0.42, h * 0.16);
    fillShaded(cr, a.col(0), 0, h * 0.34);
    outline(cr, a.col(0).darker(0.4), 2.5);
}

// bowl part (back, front, whole) or a content layer (fill) drawn in the bowl's opening.
void bowl(Art& a) {
    cairo_t* cr = a.cr;
    std::string part = a.word(0, "whole");
    // The rim's centre line and radii are shared by the bowl's parts and its contents, which is
    // what keeps separately drawn layers aligned. Change the opening here and not in one branch.
    double w = a.w, h = a.h, rimY = h * 0.36, rx = w * 0.46, ry = h * 0.12;
    if (part == "fill" || part == "leaves" || part == "stir") {
        // The contents sit slightly below the rim and are a little smaller than it. Their lower
        // edge reaches 1.05ry under the rim line, while the front wall's edge dips to about
        // 0.83ry, so a front drawn over the contents hides their bottom edge.
        ellipse(cr, w / 2, rimY + ry * 0.2, rx * 0.9, ry * 0.85);
        rgb(cr, a.col(0), part == "fill" ? a.num("alpha", 1) : 1);
        cairo_fill(cr);
        if (part == "leaves") {
            for (int i = 0; i < 9; ++i) {
                // Nine leaves spread evenly from 0.2 to 0.8 of the width. The sine only scatters
                // them up and down by at most half of ry, and as it depends on i alone, the
                // picture is the same in every run.
                double x = w * 0.2 + i * w * 0.075, y = rimY + std::sin(i * 1.7) * ry * 0.5;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, i * 0.7);
                ellipse(cr, 0, 0, w * 0.06, h * 0.025);
                rgb(cr, a.col(0).lighter(0.3));
                cairo_fill(cr);
                cairo_restore(cr);
            }
        } else if (part == "stir") {
            int n = static_cast<int>(a.num("n", 1));
            cairo_new_sub_path(cr);
            for (int i = 0; i < 40; ++i) {
                // A spiral of 40 points: the angle grows 0.35 radians a step, a little over two
                // turns in total, and the radius from 0.15 to about 0.83 of the opening. That
                // stays within the contents' 0.9 and 0.85. Each further n turns the spiral by 0.9
                // radians, so successive frames look like stirring.
                double ang = i * 0.35 + n * 0.9, r = 0.15 + i / 40.0 * 0.7;
                double x = w / 2 + std::cos(ang) * rx * r, y = rimY + ry * 0.2 + std::sin(ang) * ry * r;
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            outline(cr, a.col(0).lighter(0.35), 5);
        }
        return;
    }
    // "back" is the inside plus the rim, "front" the outer wall alone, and "whole" both. Layers
    // meant to lie in the bowl go between back and front; any other word falls through to inside
    // and wall without the final rim stroke.
    if (part != "front") {
        ellipse(cr, w / 2, rimY, rx, ry);
        rgb(cr, a.col(0).darker(0.3));
        cairo_fill(cr);
    }
    if (part != "back") {
        cairo_move_to(cr, w / 2 - rx, rimY);
        cairo_curve_to(cr, w / 2 - rx, h * 0.95, w / 2 + rx, h * 0.95, w / 2 + rx, rimY);
        // The top edge sags below the rim on its way back to the left, which leaves the opening
        // uncovered. A straight edge would hide the front half of the contents.
        cairo_curve_to(cr, w / 2 + rx * 0.6, rimY + ry * 1.1, w / 2 - rx * 0.6, rimY + ry * 1.1, w / 2 - rx,
                       rimY);
        cairo_close_path(cr);
        fillShaded(cr, a.col(0), rimY, h);
        outline(cr, a.col(0).darker(0.45), 3);
        cairo_move_to(cr, w / 2 - rx * 0.8, h * 0.62);
        cairo_curve_to(cr, w / 2 - rx * 0.3, h * 0.7, w / 2 + rx * 0.3, h * 0.7, w / 2 + rx * 0.8, h * 0.62);
        outline(cr, a.col(2), 6, 0.8);
    }
    if (part == "back" || part == "whole") {
        ellipse(cr, w / 2, rimY, rx, ry);
        outline(cr, a.col(0).darker(0.45), 3);
    }
}

void pestle(Art& a) {
    cairo_t* cr = a.cr;
    // Without a tilt option the pestle leans 30 degrees anticlockwise. An explicit tilt replaces
    // that angle and is not added to it.
    Turn t(a, a.num("tilt", -30));
    roundedRect(cr, a.w * 0.38, a.h * 0.05, a.w * 0.24, a.h * 0.9, a.w * 0.12);
    fillShaded(cr, a.col(0), 0, a.h);
    outline(cr, a.col(0).darker(0.4), 2.5);
    ellipse(cr, a.w / 2, a.h * 0.85, a.w * 0.17, a.h * 0.09);
    fillOutline(cr, a.col(0).darker(0.1), a.col(0).darker(0.4), 2.5);
}

void cup(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    Turn t(a, a.num("tilt", 0));
    // The ear is drawn before the body so that the body covers its inner half.
    ellipse(cr, w * 0.78, h * 0.5, w * 0.14, h * 0.16);
    outline(cr, a.col(0).darker(0.2), w * 0.06);
    cairo_move_to(cr, w * 0.12, h * 0.25);
    cairo_line_to(cr, w * 0.78, h * 0.25);
    cairo_curve_to(cr, w * 0.76, h * 0.7, w * 0.65, h * 0.9, w * 0.45, h * 0.9);
    cairo_curve_to(cr, w * 0.25, h * 0.9, w * 0.14, h * 0.7, w * 0.12, h * 0.25);
    cairo_close_path(cr);
    fillShaded(cr, a.col(0), 0, h);
    outline(cr, a.col(0).darker(0.45), 2.5);
    if (!a.has("empty")) {
        // The drink's surface is 0.32 of the width to each side of 0.45, just inside the rim that
        // runs from 0.12 to 0.78. It is drawn within the turn, so it tilts with the cup and does
        // not stay level.
        ellipse(cr, w * 0.45, h * 0.26, w * 0.32, h * 0.06);
        rgb(cr, a.col(2));
        cairo_fill(cr);
    }
}

void citrus(Art& a, bool orange) {
    cairo_t* cr = a.cr;
    double cx = a.w / 2, cy = a.h / 2, r = std::min(a.w, a.h) / 2 - 3;
    if (a.has("plate")) {
        ellipse(cr, cx, cy + r * 0.25, r, r * 0.5);
        fillOutline(cr, kWhite, {0.75, 0.75, 0.8}, 3);
        // The fruit shrinks and moves up only after the plate has used the full radius. With r at
        // 100 the plate is 100 by 50, then the fruit gets radius 55 and rises by 5.5. Swapping
        // these steps would shrink the plate too.
        r *= 0.55;
        cy -= r * 0.1;
    }
    ellipse(cr, cx, cy, r, r);
    fillOutline(cr, a.col(0), a.col(0).darker(0.35), r * 0.1);
    ellipse(cr, cx, cy, r * 0.82, r * 0.82);
    rgb(cr, a.col(0).lighter(0.55));
    cairo_fill(cr);
    int seg = orange ? 10 : 8;
    for (int i = 0; i < seg; ++i) {
        // Each wedge loses 0.05 radians at both ends, so the pale pith shows as spokes. Ten
        // segments of 0.628 radians become 0.528 wide, and eight of 0.785 become 0.685. The wedge
        // radius of 0.74r also leaves a pith ring inside 0.82r.
        double a0 = i * 2 * M_PI / seg + 0.05, a1 = (i + 1) * 2 * M_PI / seg - 0.05;
        cairo_move_to(cr, cx, cy);
        // With a current point set at the centre, cairo_arc first draws a line to the start of the
        // arc. Closing the path adds the other straight side, which makes a wedge.
        cairo_arc(cr, cx, cy, r * 0.74, a0, a1);
        cairo_close_path(cr);
        rgb(cr, a.col(0).lighter(0.15));
        cairo_fill(cr);
    }
}
// Orange and lemon exist because a Painter takes only an Art; they bind the flag that picks ten or
// eight segments.
void orange(Art& a) {
    citrus(a, true);
}
void lemon(Art& a) {
    citrus(a, false);
}

void steamer(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    roundedRect(cr, w * 0.1, h * 0.5, w * 0.6, h * 0.46, 14);
    fillShaded(cr, a.col(0), h * 0.5, h);
    outline(cr, a.col(0).darker(0.4), 3);
    cairo_move_to(cr, w * 0.5, h * 0.55);
    cairo_curve_to(cr, w * 0.55, h * 0.25, w * 0.7, h * 0.2, w * 0.85, h * 0.15);
    outline(cr, a.col(1), w * 0.07);
    // The head is painted over the end of the arm, which stops at this same point.
    ellipse(cr, w * 0.85, h * 0.15, w * 0.12, h * 0.1);
    fillOutline(cr, a.col(1), a.col(1).darker(0.3), 2.5);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, w * (0.78 + i * 0.06), h * 0.05);
        cairo_curve_to(cr, w * (0.74 + i * 0.06), h * 0.02, w * (0.8 + i * 0.06), 0, w * (0.76 + i * 0.06),
                       0);
        outline(cr, kWhite, 3, 0.8);
    }
    ellipse(cr, w * 0.3, h * 0.72, w * 0.08, w * 0.08);
    rgb(cr, {0.3, 0.85, 0.4});
    cairo_fill(cr);
}

void spray(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    roundedRect(cr, w * 0.22, h * 0.35, w * 0.56, h * 0.62, w * 0.18);
    fillShaded(cr, a.col(0), h * 0.35, h);
    outline(cr, a.col(0).darker(0.4), 2.5);
    // The stacked pieces overlap by 0.01 of the height: the neck ends at 0.36 where the body
    // starts at 0.35, and the head ends at 0.21 where the neck starts at 0.2. This keeps gaps from
    // opening between them.
    roundedRect(cr, w * 0.36, h * 0.2, w * 0.28, h * 0.16, 4);
    fillOutline(cr, a.col(1), a.col(1).darker(0.3), 2);
    roundedRect(cr, w * 0.2, h * 0.06, w * 0.5, h * 0.15, 6);
    fillOutline(cr, a.col(1), a.col(1).darker(0.3), 2);
    ellipse(cr, w * 0.17, h * 0.12, 4, 4);
    rgb(cr, kDark);
    cairo_fill(cr);
    shine(cr, w * 0.3, h * 0.45, w * 0.08, h * 0.35);
}

void cutter(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    double lift = a.has("open") ? 0.2 : a.has("snap") ? 0.02 : 0.08;
    roundedRect(cr, w * 0.04, h * 0.5, w * 0.9, h * 0.22, h * 0.1);
    fillOutline(cr, kMetal, kMetal.darker(0.45), 2);
    cairo_save(cr);
    cairo_translate(cr, w * 0.9, h * 0.5);
    cairo_rotate(cr, -lift);
    roundedRect(cr, -w * 0.86, -h * 0.22, w * 0.86, h * 0.2, h * 0.1);
    fillOutline(cr, a.col(0), a.col(0).darker(0.4), 2);
    cairo_restore(cr);
    ellipse(cr, w * 0.88, h * 0.5, 5, 5);
    rgb(cr, kDark);
    cairo_fill(cr);
    if (a.has("snap")) {
        star(cr, w * 0.08, h * 0.5, h * 0.25, h * 0.1, 6);
        rgb(cr, {1, 0.9, 0.3}, 0.9);
        cairo_fill(cr);
    }
}

// strip n: a wax strip; frames 2..4 peel it back further.
void strip(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    int n = static_cast<int>(a.num("n", 1));
    // Maps frames 1 to 4 onto 0 to 1. The part still lying flat shrinks from 0.9 of the height to
    // 0.36 at n = 4, where its lower edge is at 0.41. Frame 1 has a peel of 0 and skips the flap.
    double peel = (n - 1) / 3.0;
    roundedRect(cr, w * 0.08, h * 0.05, w * 0.84, h * 0.9 * (1 - peel * 0.6), 10);
    fillOutline(cr, a.col(0), a.col(0).darker(0.35), 2.5);
    if (n > 1) {
        // The flap hangs from the flat part's new lower edge, so this formula must match the
        // rectangle's height above. It bulges further with peel, and its lighter colour shows the
        // underside.
        double y = h * 0.05 + h * 0.9 * (1 - peel * 0.6);
        cairo_move_to(cr, w * 0.08, y);
        cairo_curve_to(cr, w * 0.1, y + h * 0.2 * peel, w * 0.9, y + h * 0.2 * peel, w * 0.92, y);
        cairo_line_to(cr, w * 0.92, y - h * 0.1);
        cairo_line_to(cr, w * 0.08, y - h * 0.1);
        cairo_close_path(cr);
        fillOutline(cr, a.col(0).lighter(0.4), a.col(0).darker(0.35), 2.5);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, w * 0.2, h * (0.2 + i * 0.12));
        cairo_line_to(cr, w * 0.8, h * (0.2 + i * 0.12));
        outline(cr, a.col(0).darker(0.2), 2, 0.6);
    }
}

// pad: an eye pad; placedpad side=left|right outline: a pad on a wide canvas over one eye.
void pad(Art& a) {
    cairo_t* cr = a.cr;
    double cx = a.w / 2, cy = a.h / 2;
    if (a.has("left") || a.has("right")) {
        // The eye centres are fractions of a 400 by 150 layout: on that size the left pad sits at
        // (114, 58) and the right one at (329, 58). If both words are present, left wins and one
        // pad is drawn.
        cx = a.w * (a.has("left") ? 114.0 / 400 : 329.0 / 400);
        cy = a.h * (58.0 / 150);
    }
    // A loose pad follows its canvas up to a cap: 100 pixels wide gives rx 45, but 200 would give
    // 90 and is held at 62. A placed pad skips this and keeps 62 by 32, so its centre scales with
    // the canvas and its size does not.
    double rx = std::min(a.w * 0.45, 62.0), ry = std::min(a.h * 0.42, 34.0);
    if (a.has("left") || a.has("right")) rx = 62, ry = 32;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - rx, cy - ry * 0.2);
    cairo_curve_to(cr, cx - rx * 0.6, cy + ry * 1.2, cx + rx * 0.6, cy + ry * 1.2, cx + rx, cy - ry * 0.2);
    cairo_curve_to(cr, cx + rx * 0.5, cy - ry * 0.8, cx - rx * 0.5, cy - ry * 0.8, cx - rx, cy - ry * 0.2);
    cairo_close_path(cr);
    if (a.has("outline")) {
        double dash[] = {8, 6};
        cairo_set_dash(cr, dash, 2, 0);
        outline(cr, a.col(0), 4, 0.9);
        // Zero dashes turn dashing off again. The setting stays in the context, so later strokes
        // would come out dashed without this.
        cairo_set_dash(cr, nullptr, 0, 0);
    } else {
        fillShaded(cr, a.col(0), cy - ry, cy + ry);
        outline(cr, a.col(0).darker(0.3), 2.5);
    }
}

void dish(Art& a) {
    cairo_t* cr = a.cr;
    ellipse(cr, a.w / 2, a.h * 0.55, a.w * 0.46, a.h * 0.38);
    fillShaded(cr, a.col(0), 0, a.h);
    outline(cr, a.col(0).darker(0.35), 2.5);
    ellipse(cr, a.w / 2, a.h * 0.5, a.w * 0.32, a.h * 0.22);
    rgb(cr, a.col(0).lighter(0.5));
    cairo_fill(cr);
}

void leaf(Art& a) {
    cairo_t* cr = a.cr;
    // Sprite's "leaf" kind calls this painter too, so both share the default lean of 20 degrees
    // anticlockwise and the tilt option.
    Turn t(a, a.num("tilt", -20));
    double w = a.w, h = a.h;
    cairo_move_to(cr, w * 0.05, h / 2);
    cairo_curve_to(cr, w * 0.3, h * 0.02, w * 0.75, h * 0.08, w * 0.95, h / 2);
    cairo_curve_to(cr, w * 0.75, h * 0.92, w * 0.3, h * 0.98, w * 0.05, h / 2);
    cairo_close_path(cr);
    fillShaded(cr, a.col(0), 0, h);
    outline(cr, a.col(0).darker(0.4), 2);
    cairo_move_to(cr, w * 0.05, h / 2);
    cairo_line_to(cr, w * 0.9, h / 2);
    outline(cr, a.col(0).darker(0.4), 1.5);
}

// louse frame=0..4: the louse, then it shrinks and fades as it dies.
void louse(Art& a) {
    cairo_t* cr = a.cr;
    int f = static_cast<int>(a.num("frame", 0));
    // Each frame takes 0.05 off the size factor and 0.18 off the opacity. Frame 4 is drawn at 0.22
    // of the shorter side with alpha 0.28; within 0 to 4 both values stay above zero.
    double cx = a.w / 2, cy = a.h / 2, s = std::min(a.w, a.h) * (0.42 - f * 0.05);
    double alpha = 1.0 - f * 0.18;
    for (int i = -1; i <= 1; ++i)
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx, cy + i * s * 0.35);
            // From frame 1 on, the outer ends of the legs drop by 0.3s, so they hang limp.
            cairo_line_to(cr, cx + side * s * 1.05, cy + i * s * 0.5 + (f ? s * 0.3 : 0));
            outline(cr, a.col(0).darker(0.3), 2, alpha);
        }
    ellipse(cr, cx, cy, s * 0.55, s * 0.85);
    rgb(cr, a.col(0), alpha);
    cairo_fill(cr);
    ellipse(cr, cx, cy - s * 0.85, s * 0.32, s * 0.3);
    rgb(cr, a.col(0).darker(0.3), alpha);
    cairo_fill(cr);
    if (f > 0) {
        for (int k = 0; k < 2; ++k) {
            // Crossed-out eyes mark the dead louse. They follow the shrinking head, but their arms
            // stay 3 pixels long and they do not fade with the body.
            double ex = cx + (k ? 1 : -1) * s * 0.14, ey = cy - s * 0.88;
            cairo_move_to(cr, ex - 3, ey - 3);
            cairo_line_to(cr, ex + 3, ey + 3);
            cairo_move_to(cr, ex + 3, ey - 3);
            cairo_line_to(cr, ex - 3, ey + 3);
            outline(cr, kWhite, 1.5);
        }
    }
}

void drop(Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    cairo_move_to(cr, w / 2, 1);
    cairo_curve_to(cr, w * 0.55, h * 0.3, w * 0.98, h * 0.5, w * 0.95, h * 0.7);
    cairo_curve_to(cr, w * 0.9, h * 0.98, w * 0.1, h * 0.98, w * 0.05, h * 0.7);
    cairo_curve_to(cr, w * 0.02, h * 0.5, w * 0.45, h * 0.3, w / 2, 1);
    cairo_close_path(cr);
    rgb(cr, a.col(0), 0.85);
    // The path is kept for the outline that follows; a plain fill would discard it and leave
    // nothing to stroke.
    cairo_fill_preserve(cr);
    outline(cr, a.col(0).darker(0.3), 1.5);
    ellipse(cr, w * 0.38, h * 0.66, w * 0.12, h * 0.1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}

// foam: a heap of bubbles (shampoo and conditioner on the hair).
void foam(Art& a) {
    cairo_t* cr = a.cr;
    unsigned s = seedOf(a.entry->name);
    for (int i = 0; i < 40; ++i) {
        // A linear congruential generator: unsigned overflow wraps by definition, so one name's
        // seed gives one fixed heap. The shifts below drop the lowest bits, which are the least
        // random in such a generator. A remainder of 500 puts x at 0.5 of the width.
        s = s * 1664525u + 1013904223u;
        double x = a.w * (0.2 + 0.6 * ((s >> 8) % 1000) / 1000.0);
        s = s * 1664525u + 1013904223u;
        double y = a.h * (0.25 + 0.5 * ((s >> 8) % 1000) / 1000.0);
        // Reuses the value drawn for y with another shift, so a bubble costs two steps of the
        // generator. Radii run from 0.08 to just under 0.18 of the shorter side, and centres start
        // at least 0.2 from the sides, which keeps the heap on the canvas.
        double r = std::min(a.w, a.h) * (0.08 + 0.1 * ((s >> 4) % 100) / 100.0);
        ellipse(cr, x, y, r, r);
        rgb(cr, a.col(0), 0.92);
        cairo_fill_preserve(cr);
        outline(cr, a.col(0).darker(0.15), 1.5);
        ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.25, r * 0.25);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    }
}

void bubble(Art& a) {
    cairo_t* cr = a.cr;
    // Leaves 2 pixels at the edge so the white outline, 2 wide, is not cut off.
    double r = std::min(a.w, a.h) / 2 - 2;
    ellipse(cr, a.w / 2, a.h / 2, r, r);
    rgb(cr, a.col(0), 0.45);
    cairo_fill_preserve(cr);
    outline(cr, kWhite, 2, 0.9);
    ellipse(cr, a.w * 0.38, a.h * 0.36, r * 0.25, r * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

// ring: a dashed marker ring (turning markers); target adds a cross; dots marks a spot.
void ring(Art& a) {
    cairo_t* cr = a.cr;
    double r = std::min(a.w, a.h) / 2 - std::min(a.w, a.h) * 0.08;
    // The width has a floor of 2 so small markers stay visible, and the dashes scale with it. At
    // 100 pixels the line is 7 with dashes of 15.4 and gaps of 8.4; at 20 pixels the floor
    // replaces 1.4.
    double lw = std::max(2.0, std::min(a.w, a.h) * 0.07);
    ellipse(cr, a.w / 2, a.h / 2, r, r);
    double dash[] = {lw * 2.2, lw * 1.2};
    cairo_set_dash(cr, dash, 2, 0);
    outline(cr, a.col(0), lw, 0.95);
    // Back to solid lines before the target's circle and cross, which would otherwise be dashed
    // like the ring.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (a.has("target")) {
        ellipse(cr, a.w / 2, a.h / 2, r * 0.45, r * 0.45);
        outline(cr, a.col(0), lw * 0.8, 0.9);
        for (int i = 0; i < 4; ++i) {
            double ang = i * M_PI / 2;
            // Four ticks run from 0.6r to 1.05r, leaving the middle free and just crossing the
            // ring. They are gathered in one path and stroked once after the loop.
            cairo_move_to(cr, a.w / 2 + std::cos(ang) * r * 0.6, a.h / 2 + std::sin(ang) * r * 0.6);
            cairo_line_to(cr, a.w / 2 + std::cos(ang) * r * 1.05, a.h / 2 + std::sin(ang) * r * 1.05);
        }
        outline(cr, a.col(0), lw * 0.8, 0.9);
    }
    if (a.has("fill")) {
        ellipse(cr, a.w / 2, a.h / 2, r, r);
        rgb(cr, a.col(0), 0.25);
        cairo_fill(cr);
    }
}

// A cartoon hand: pose point (index finger out, pointing up-left), tap (the same, pressed), open (palm).
void handIcon(cairo_t* cr, double w, double h, const std::string& pose, const Rgb& skin, const Rgb& line) {
    // The hand is laid out in a space 100 units across, centred on the canvas. One scale for both
    // axes keeps its proportions: a 200 by 120 canvas gives s = 1.2 with the origin at (100, 60).
    double s = std::min(w, h) / 100.0;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, s, s);
    // The press is only a small shift, made before anything is drawn, so the rays added later move
    // along with the fingertip.
    if (pose == "tap") cairo_translate(cr, 3, 5);
    if (pose == "open") {
        roundedRect(cr, -28, -5, 56, 48, 16);
        for (int i = 0; i < 4; ++i)
            roundedRect(cr, -27 + i * 14.5, -42 + (i == 1 || i == 2 ? -4 : 2), 11, 44, 5.5);
        roundedRect(cr, 22, -2, 26, 11, 5.5);
    } else {
        // Any pose other than "open" ends up here, including a misspelt one. The long box is the
        // index finger, the three short ones are curled fingers and the last is the thumb.
        roundedRect(cr, -18, -8, 40, 46, 14);
        roundedRect(cr, -14, -46, 13, 46, 6.5);
        for (int i = 0; i < 3; ++i)
            roundedRect(cr, -1 + i * 7.5, -12, 9, 22, 4.5);
        roundedRect(cr, -30, 2, 22, 11, 5.5);
    }
    rgb(cr, skin);
    cairo_fill_preserve(cr);
    outline(cr, line, 2.5);
    if (pose == "tap") {
        for (int i = 0; i < 3; ++i) {
            // Three rays fan out around straight up, 0.6 radians apart. They start 12 units from
            // the tip of the index finger at (-7, -46) and end at 20, so moving that finger means
            // changing these numbers as well.
            double ang = -M_PI / 2 - 0.6 + i * 0.6;
            cairo_move_to(cr, -7 + std::cos(ang) * 12, -46 + std::sin(ang) * 12);
            cairo_line_to(cr, -7 + std::cos(ang) * 20, -46 + std::sin(ang) * 20);
        }
        outline(cr, {1, 1, 1}, 3);
    }
    cairo_restore(cr);
}

void pointer(Art& a) {
    handIcon(a.cr, a.w, a.h, a.word(0, "point"), a.col(0), a.col(0).darker(0.45));
}

void acne(Art& a) {
    cairo_t* cr = a.cr;
    double r = std::min(a.w, a.h) / 2 - 1;
    // The gradient ends at the same radius as the disc and has no opacity left there, so the spot
    // melts into the skin with no visible edge. The light centre turns into the full colour at 45%
    // of the way out.
    cairo_pattern_t* p = cairo_pattern_create_radial(a.w / 2, a.h / 2, 0, a.w / 2, a.h / 2, r);
    Rgb c = a.col(0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.lighter(0.5).r, c.lighter(0.5).g, c.lighter(0.5).b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    ellipse(cr, a.w / 2, a.h / 2, r, r);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void browHair(Art& a) {
    cairo_t* cr = a.cr;
    cairo_move_to(cr, a.w * 0.3, a.h * 0.95);
    cairo_curve_to(cr, a.w * 0.4, a.h * 0.6, a.w * 0.7, a.h * 0.4, a.w * 0.75, a.h * 0.05);
    // The stroke follows the canvas width but never goes below 2 pixels, so a hair on a tiny
    // canvas does not vanish.
    outline(cr, a.col(0), std::max(2.0, a.w * 0.14));
}

// nosestrip frame=1..4: the strip lying on the nose, then peeling off from the left.
void noseStrip(Art& a) {
    cairo_t* cr = a.cr;
    int f = static_cast<int>(a.num("frame", 1));
    double w = a.w, h = a.h;
    double lift = (f - 1) * 0.1;
    cairo_save(cr);
    // The strip turns about a point at 85% of its width, so its left end travels furthest while
    // the right end barely moves. Frame 1 gives no turn and frame 4 gives 0.3 radians, about 17
    // degrees.
    cairo_translate(cr, w * 0.85, h / 2);
    cairo_rotate(cr, -lift);
    cairo_translate(cr, -w * 0.85, -h / 2);
    cairo_move_to(cr, w * 0.04, h * 0.3);
    cairo_curve_to(cr, w * 0.3, h * 0.1, w * 0.42, h * 0.4, w / 2, h * 0.4);
    cairo_curve_to(cr, w * 0.58, h * 0.4, w * 0.7, h * 0.1, w * 0.96, h * 0.3);
    cairo_line_to(cr, w * 0.96, h * 0.72);
    cairo_curve_to(cr, w * 0.7, h * 0.9, w * 0.58, h * 0.62, w / 2, h * 0.62);
    cairo_curve_to(cr, w * 0.42, h * 0.62, w * 0.3, h * 0.9, w * 0.04, h * 0.72);
    cairo_close_path(cr);
    fillShaded(cr, a.col(0), 0, h);
    outline(cr, a.col(0).darker(0.4), 2);
    // Specks appear once peeling starts and grow in number with the frame: 20, 30, then 40. They
    // are drawn before the restore, so they turn with the strip.
    if (f > 1) speckles(cr, w / 2, h / 2, w * 0.15, h * 0.12, 10 * f, 1.5, 3, kDark, 0.8, 11);
    cairo_restore(cr);
}

// The zoom disc of the hair spa: a close-up circle of hair; "frame" is the rim drawn over the lice.
void zoom(Art& a) {
    cairo_t* cr = a.cr;
    double cx = a.w / 2, cy = a.h / 2, r = std::min(a.w, a.h) / 2 - 4;
    if (a.has("frame")) {
        // With the even-odd rule, the inner circle cuts a hole in the outer one and only the band
        // from 0.9r to r is painted. The middle stays clear so the layers beneath the rim remain
        // visible.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(cr, cx, cy, r, r);
        ellipse(cr, cx, cy, r * 0.9, r * 0.9);
        fillShaded(cr, a.col(0), 0, a.h);
        cairo_new_path(cr);
        // The fill rule persists in the context, so it goes back to cairo's default before the
        // highlight and before anything drawn later.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        ellipse(cr, cx - r * 0.45, cy - r * 0.45, r * 0.25, r * 0.12);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
        return;
    }
    ellipse(cr, cx, cy, r, r);
    rgb(cr, a.col(1));
    cairo_fill(cr);
    cairo_save(cr);
    // The fill above used up the circle, so it is built again as a clip that keeps the strands
    // inside the disc. A clip can only be narrowed further, so the surrounding save and restore
    // are what remove it.
    ellipse(cr, cx, cy, r, r);
    cairo_clip(cr);
    for (int i = 0; i < 40; ++i) {
        double x = i * a.w / 40.0;
        cairo_move_to(cr, x, 0);
        cairo_curve_to(cr, x + 30, a.h * 0.3, x - 30, a.h * 0.6, x + 10, a.h);
        outline(cr, a.col(1).lighter(0.25), 5, 0.8);
    }
    cairo_restore(cr);
}

// Particle textures: small soft sprites the particle files name.
void sprite(Art& a) {
    cairo_t* cr = a.cr;
    std::string kind = a.word(0, "dot");
    double cx = a.w / 2, cy = a.h / 2, r = std::min(a.w, a.h) / 2;
    Rgb c = a.col(0);
    if (kind == "dot" || kind == "smoke") {
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 1);
        // The middle stop sets the character: a dot still has 0.8 opacity at 35% of its radius,
        // while smoke is already down to 0.5 at 20% and so looks thinner. Both reach zero at the
        // edge.
        cairo_pattern_add_color_stop_rgba(p, kind == "dot" ? 0.35 : 0.2, c.r, c.g, c.b,
                                          kind == "dot" ? 0.8 : 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        ellipse(cr, cx, cy, r, r);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else if (kind == "star") {
        star(cr, cx, cy, r * 0.95, r * 0.4, 5);
        rgb(cr, c);
        cairo_fill(cr);
    } else if (kind == "sparkle") {
        star(cr, cx, cy, r * 0.98, r * 0.16, 4);
        rgb(cr, c);
        cairo_fill(cr);
    } else if (kind == "heart") {
        heart(cr, cx, cy + r * 0.1, r * 1.6);
        rgb(cr, c);
        cairo_fill(cr);
    } else if (kind == "drop") {
        // Hands over the whole Art, so this sprite uses the same canvas and colour as the
        // standalone drop. A kind that matches no branch leaves the canvas untouched.
        drop(a);
    } else if (kind == "leaf") {
        leaf(a);
    } else if (kind == "confetti") {
        cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.45, r * 1.6, r * 0.9);
        rgb(cr, c);
        cairo_fill(cr);
    } else if (kind == "hair") {
        cairo_move_to(cr, cx - r * 0.9, cy + r * 0.3);
        cairo_curve_to(cr, cx - r * 0.3, cy - r * 0.5, cx + r * 0.3, cy + r * 0.5, cx + r * 0.9,
                       cy - r * 0.3);
        outline(cr, c, r * 0.18);
    }
}

} // namespace

// The keys are the words that entries use, and some differ from the function name, such as
// "wstrip" for strip and "soap" for soapBar. Assigning through the index replaces an existing
// entry, so a key already added by an earlier group would silently change to the painter given
// here. New painters need a line here to be reachable by name.
void addPropPainters(PainterTable& t) {
    t["bottle"] = bottle;
    t["jar"] = jar;
    t["applicator"] = applicator;
    t["blob"] = blob;
    t["spatula"] = spatula;
    t["scissors"] = scissors;
    t["tweezer"] = tweezer;
    t["dryer"] = dryer;
    t["shower"] = shower;
    t["showercover"] = showerCover;
    t["towel"] = towel;
    t["cotton"] = cotton;
    t["soap"] = soapBar;
    t["magnifier"] = magnifier;
    t["cone"] = cone;
    t["spoon"] = spoon;
    t["bowl"] = bowl;
    t["pestle"] = pestle;
    t["cup"] = cup;
    t["orange"] = orange;
    t["lemon"] = lemon;
    t["steamer"] = steamer;
    t["spray"] = spray;
    t["cutter"] = cutter;
    t["wstrip"] = strip;
    t["pad"] = pad;
    t["dish"] = dish;
    t["leaf"] = leaf;
    t["louse"] = louse;
    t["drop"] = drop;
    t["bubble"] = bubble;
    t["foam"] = foam;
    t["ring"] = ring;
    t["pointer"] = pointer;
    t["acne"] = acne;
    t["browhair"] = browHair;
    t["nosestrip"] = noseStrip;
    t["zoom"] = zoom;
    t["sprite"] = sprite;
}

} // namespace assets
