// The wedding stage and the palanquin, and the small subject icons used by tabs, cards and thumbnails.
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Painters.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

const Rgb kGold{0.95, 0.75, 0.2};
const Rgb kMarigold{1.0, 0.6, 0.1};

// Draws a disc with a darker rim and a lighter centre. The fill keeps the path so that the rim
// follows the same edge, and the stroke then clears it. The rim is 15% of the radius but at least
// 1 unit, so r = 5 gets 1 and not 0.75. The caller must leave no unfinished path, because it would
// be filled along with the disc.
void marigold(cairo_t* cr, double x, double y, double r, const Rgb& c) {
    ellipse(cr, x, y, r, r);
    rgb(cr, c);
    cairo_fill_preserve(cr);
    outline(cr, c.darker(0.3), std::max(1.0, r * 0.15));
    ellipse(cr, x, y, r * 0.4, r * 0.4);
    rgb(cr, c.lighter(0.4));
    cairo_fill(cr);
}

// Blooms sit 1.7 radii apart, less than their diameter, so they overlap into a closed string. The
// limit y1 applies to the centres, so the last bloom can hang below it by up to one radius. The
// third bloom of each group of three takes c2: with y0 = 8 and r = 12 the centres are 8, 28.4 and
// 48.8, and the one at 48.8 is in c2.
void flowerString(cairo_t* cr, double x, double y0, double y1, double r, const Rgb& c, const Rgb& c2) {
    int i = 0;
    for (double y = y0; y < y1; y += r * 1.7, ++i)
        marigold(cr, x, y, r, i % 3 == 2 ? c2 : c);
}

void pillar(cairo_t* cr, double x, double top, double bottom, double w, const Rgb& c, int style) {
    // The shaft leaves half a width free at both ends, exactly the height of the gold blocks drawn
    // next.
    roundedRect(cr, x - w / 2, top + w * 0.5, w, bottom - top - w, 6);
    fillShaded(cr, c, top, bottom);
    outline(cr, c.darker(0.4), 3);
    // Pass 0 draws the block at the top and pass 1 the one at the bottom; both are half as wide
    // again as the shaft.
    for (int i = 0; i < 2; ++i) {
        double y = i ? bottom - w * 0.5 : top;
        roundedRect(cr, x - w * 0.75, y, w * 1.5, w * 0.5, 6);
        fillOutline(cr, kGold, kGold.darker(0.4), 3);
    }
    // The style number changes both the spacing and the ornament: style 1 puts stars 46 apart,
    // style 2 puts ovals 52 apart.
    for (double y = top + w; y < bottom - w; y += 40 + style * 6) {
        if (style % 2)
            star(cr, x, y + 20, w * 0.25, w * 0.1, 5);
        else
            ellipse(cr, x, y + 20, w * 0.16, w * 0.22);
        rgb(cr, kGold);
        cairo_fill(cr);
    }
}

// stage part n: the wedding stage's option overlays on full-width canvases.
void stage(Art& a) {
    cairo_t* cr = a.cr;
    // With no word in the look the part is "pillars", and n falls back to 1. A part name that
    // matches no branch leaves the canvas as it was.
    std::string part = a.word(0, "pillars");
    int n = static_cast<int>(a.num("n", 1));
    double w = a.w, h = a.h;
    Rgb c = a.col(0);
    bool front = a.has("front");
    if (part == "pillars") {
        // The front variant is thicker and nearer the canvas edges than the back one, so front and
        // back layers can be stacked without hiding each other's pillars. The same front switch
        // moves the flowers, pots and curtains outwards too.
        double pw = front ? 70 : 48;
        double inset = front ? 50 : 140;
        for (double x : {inset, w - inset})
            pillar(cr, x, h * 0.04, h * 0.98, pw, c, n);
    } else if (part == "flowers") {
        double inset = front ? 30 : 170;
        int strings = front ? 3 : 4;
        for (int s = 0; s < strings; ++s)
            for (double side : {-1.0, 1.0}) {
                // Strings start at the inset and step 34 units towards the middle, mirrored on
                // both sides: in front, the left ones hang at x = 30, 64 and 98.
                double x = w / 2 + side * (w / 2 - inset - s * 34);
                // The length cycles through 0.55, 0.65 and 0.75 of the height, shifted by n. With
                // n = 1 the strings end near 0.65, 0.75 and 0.55, so neighbours differ and each
                // option looks different.
                flowerString(cr, x, 8, h * (0.55 + 0.1 * ((s + n) % 3)), front ? 15 : 12, c, a.col(2));
            }
    } else if (part == "pots") {
        double inset = front ? 90 : 210, pw = front ? 120 : 90;
        for (double x : {inset, w - inset}) {
            // The pot is placed from the bottom up: with pw = 120, y is h - 132, the belly's
            // centre is h - 66 and its lowest point h - 6.
            double y = h - pw * 1.1;
            ellipse(cr, x, y + pw * 0.55, pw * 0.5, pw * 0.5);
            fillShaded(cr, c, y, y + pw * 1.1);
            outline(cr, c.darker(0.4), 3);
            roundedRect(cr, x - pw * 0.25, y - pw * 0.1, pw * 0.5, pw * 0.2, 4);
            fillOutline(cr, kGold, kGold.darker(0.4), 2);
            // The blooms are drawn after the neck so that they cover its upper edge.
            for (int k = -1; k <= 1; ++k)
                marigold(cr, x + k * pw * 0.2, y - pw * 0.25, pw * 0.12, a.col(2));
            cairo_move_to(cr, x - pw * 0.4, y + pw * 0.55);
            cairo_line_to(cr, x + pw * 0.4, y + pw * 0.55);
            outline(cr, kGold, 4);
        }
    } else if (part == "curtain") {
        double inset = front ? 50 : 140;
        for (double side : {-1.0, 1.0}) {
            // This is the outer edge of the cloth: x = inset on the left and w - inset on the
            // right, the same insets as the pillars use. Subtracting side * 120 and the like
            // therefore moves towards the middle on both sides.
            double x0 = w / 2 + side * (w / 2 - inset);
            cairo_move_to(cr, x0, h * 0.08);
            cairo_curve_to(cr, x0 - side * 120, h * 0.1, x0 - side * 90, h * 0.5, x0 - side * 30, h * 0.95);
            cairo_line_to(cr, x0, h * 0.95);
            cairo_close_path(cr);
            // The slightly transparent cloth lets the layers behind it show through.
            rgb(cr, c, 0.8);
            cairo_fill_preserve(cr);
            outline(cr, c.darker(0.35), 3);
        }
    } else if (part == "top") {
        cairo_move_to(cr, 0, h * 0.1);
        // The control points lie above the canvas, so the crown of the arch peaks at -0.05 h and
        // its middle is cut off by the top edge.
        cairo_curve_to(cr, w * 0.3, -h * 0.1, w * 0.7, -h * 0.1, w, h * 0.1);
        cairo_line_to(cr, w, h * 0.6);
        // The lower edge is a row of half circles, w / 12 wide, walked from right to left. With y
        // pointing down, an arc from 0 to pi runs from its right end through the bottom to its
        // left end, which is where the next one starts. Going left to right would need the arcs
        // reversed, or long connecting lines would appear.
        for (double x = w; x > 0; x -= w / 12)
            cairo_arc(cr, x - w / 24, h * 0.6, w / 24, 0, M_PI);
        cairo_close_path(cr);
        fillShaded(cr, c, 0, h * 0.7);
        outline(cr, c.darker(0.4), 3);
        // Starting at w / 24 and stepping by w / 12 puts one string under the middle of each
        // scallop.
        for (double x = w / 24; x < w; x += w / 12)
            flowerString(cr, x, h * 0.72, h * 0.98, 9, kMarigold, a.col(2));
        star(cr, w / 2, h * 0.2, 30, 12, 8);
        rgb(cr, kGold);
        cairo_fill(cr);
    } else if (part == "garland") {
        // Even n gives 3 swags and odd n gives 4.
        int swags = 3 + n % 2;
        for (int s = 0; s < swags; ++s) {
            double x0 = w * s / swags, x1 = w * (s + 1) / swags;
            // Eleven blooms follow half a sine wave, from 0.15 h at the ends down to 0.7 h in the
            // middle. Neighbouring swags share an end point, and since k = 0 and k = 10 are both
            // even, the two blooms that land there have the same colour.
            for (int k = 0; k <= 10; ++k) {
                double t = k / 10.0;
                double x = x0 + (x1 - x0) * t, y = h * 0.15 + std::sin(t * M_PI) * h * 0.55;
                marigold(cr, x, y, h * 0.1, k % 2 ? c : a.col(2));
            }
        }
    } else if (part == "kund" || part == "kundfront") {
        // a stepped square fire pit; the fire sits at its top centre
        bool lip = part == "kundfront";
        double steps = 3;
        for (int i = 0; i < steps; ++i) {
            // The tiers start at 0.45, 0.62 and 0.79 of the height. Each is 0.2 h tall but only
            // 0.17 h below the one before, so they overlap by 0.03 h and leave no gap.
            double inset = i * w * 0.1, y = h * 0.45 + i * h * 0.17;
            // The front piece is just the lowest tier, at the same place as in the full pit, so it
            // can be laid over the pit and whatever stands in it.
            if (lip && i < 2) continue;
            roundedRect(cr, inset + 2, y, w - 2 * inset - 4, h * 0.2, 4);
            fillShaded(cr, i % 2 ? c : c.lighter(0.2), y, y + h * 0.2);
            outline(cr, c.darker(0.4), 2.5);
        }
        // The dark opening belongs to the full pit; in the front piece it would float above the
        // single tier.
        if (!lip) {
            ellipse(cr, w / 2, h * 0.45, w * 0.3, h * 0.06);
            rgb(cr, {0.25, 0.12, 0.05});
            cairo_fill(cr);
        }
        // The studs sit on the first tier of the full pit (0.45 to 0.65 h) or on the lone tier of
        // the front piece (0.79 to 0.99 h).
        for (int i = 0; i < 5; ++i) {
            ellipse(cr, w * (0.2 + i * 0.15), h * (lip ? 0.87 : 0.55), 5, 5);
            rgb(cr, kGold);
            cairo_fill(cr);
        }
    } else if (part == "fire") {
        // n selects the animation pose by moving the flame's tip sideways: n = 1 leans it about
        // 0.114 w to the right, n = 2 about 0.073 w to the left.
        double flick = std::sin(n * 1.9) * 0.12;
        for (int layer = 0; layer < 3; ++layer) {
            // The scales are 1, 0.72 and 0.44, which puts the tips at 0.05, 0.316 and 0.582 of the
            // height while the base stays at 0.98 h. The layers must go from large to small, or
            // the red one would cover the two brighter ones.
            double s = 1 - layer * 0.28;
            Rgb fc = layer == 0 ? Rgb{0.95, 0.3, 0.05} : layer == 1 ? Rgb{1, 0.6, 0.1} : Rgb{1, 0.92, 0.5};
            cairo_move_to(cr, w / 2 + w * flick * s, h * (1 - 0.95 * s));
            cairo_curve_to(cr, w * (0.5 + 0.45 * s), h * (1 - 0.5 * s), w * (0.5 + 0.4 * s), h * 0.98, w / 2,
                           h * 0.98);
            cairo_curve_to(cr, w * (0.5 - 0.4 * s), h * 0.98, w * (0.5 - 0.45 * s), h * (1 - 0.5 * s),
                           w / 2 + w * flick * s, h * (1 - 0.95 * s));
            cairo_close_path(cr);
            rgb(cr, fc, 0.95);
            cairo_fill(cr);
        }
    } else if (part == "chair") {
        roundedRect(cr, w * 0.2, h * 0.05, w * 0.6, h * 0.6, w * 0.25);
        fillShaded(cr, c, 0, h * 0.65);
        outline(cr, kGold.darker(0.3), 8);
        // The seat goes over the lower end of the back, and the side posts go over both.
        roundedRect(cr, w * 0.1, h * 0.55, w * 0.8, h * 0.2, 16);
        fillOutline(cr, c.lighter(0.2), kGold.darker(0.3), 6);
        for (double x : {w * 0.16, w * 0.84}) {
            roundedRect(cr, x - 12, h * 0.45, 24, h * 0.5, 10);
            fillOutline(cr, kGold, kGold.darker(0.4), 3);
        }
        // n varies the star on the back between 6, 7 and 8 points.
        star(cr, w / 2, h * 0.28, w * 0.1, w * 0.04, 6 + n % 3);
        rgb(cr, kGold);
        cairo_fill(cr);
    }
}

// doli part: the palanquin (back, front frame, shadow) and its option overlays.
void doli(Art& a) {
    cairo_t* cr = a.cr;
    std::string part = a.word(0, "back");
    int n = static_cast<int>(a.num("n", 1));
    double w = a.w, h = a.h;
    Rgb c = a.col(0);
    if (part == "shadow") {
        // The black fades from 0.45 opacity in the middle to nothing at w / 2, so the shadow has
        // no hard left or right edge. On a canvas wider than it is tall, the ellipse cuts the
        // gradient off earlier at the top and bottom.
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
        ellipse(cr, w / 2, h / 2, w / 2, h / 2);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the source pattern, so this only gives up ours.
        cairo_pattern_destroy(p);
    } else if (part == "back") {
        // carrying poles, the floor, the back wall and the roof
        roundedRect(cr, 0, h * 0.8, w, 22, 11);
        fillOutline(cr, {0.55, 0.35, 0.2}, {0.35, 0.2, 0.1}, 3);
        // The wall is painted over the pole, which then shows only at the two sides; the roof
        // comes next and covers the wall's top edge.
        roundedRect(cr, w * 0.18, h * 0.3, w * 0.64, h * 0.58, 10);
        fillShaded(cr, c, h * 0.3, h * 0.9);
        outline(cr, c.darker(0.4), 4);
        cairo_move_to(cr, w * 0.12, h * 0.3);
        cairo_curve_to(cr, w * 0.3, h * 0.05, w * 0.7, h * 0.05, w * 0.88, h * 0.3);
        cairo_close_path(cr);
        fillShaded(cr, c.darker(0.15), 0, h * 0.3);
        outline(cr, c.darker(0.45), 4);
        ellipse(cr, w / 2, h * 0.02 + 14, 14, 14);
        rgb(cr, kGold);
        cairo_fill(cr);
    } else if (part == "front") {
        // Both rectangles go into one path, and the even-odd rule leaves the inner one empty as a
        // window onto the back layer. The outer one has the same proportions as the back wall, so
        // the two pictures line up.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        roundedRect(cr, w * 0.18, h * 0.3, w * 0.64, h * 0.58, 10);
        roundedRect(cr, w * 0.21, h * 0.34, w * 0.58, h * 0.5, 50);
        rgb(cr, c.lighter(0.1));
        cairo_fill_preserve(cr);
        // The fill rule is part of the context and is not saved here, so it goes back to the
        // default for later drawing. The stroke follows both edges under either rule.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        outline(cr, kGold.darker(0.2), 6);
        roundedRect(cr, w * 0.1, h * 0.86, w * 0.8, 16, 8);
        fillOutline(cr, kGold, kGold.darker(0.4), 3);
    } else if (part == "flowers" || part == "topflowers") {
        int count = part == "flowers" ? 9 : 7;
        for (int i = 0; i < count; ++i) {
            // Adding a half centres each bloom in its own share of the width: nine blooms run from
            // t = 0.056 to 0.944, clear of the canvas edges.
            double t = (i + 0.5) / count;
            // The front garland sags from 0.3 h to 0.7 h in the middle, while the roof garland
            // arches up from 0.6 h to 0.25 h.
            double x = w * t, y = part == "flowers" ? h * 0.3 + std::sin(t * M_PI) * h * 0.4
                                                    : h * (0.6 - std::sin(t * M_PI) * 0.35);
            marigold(cr, x, y, std::min(w, h) * 0.09, i % 2 ? c : a.col(2));
        }
    } else if (part == "curtain") {
        // Side 0 is the half fixed to the left edge and side 1 its mirror on the right. Both reach
        // furthest in near the upper part and draw back to a quarter of the width at the bottom,
        // which leaves the middle open.
        for (double side : {0.0, 1.0}) {
            double x0 = side * w;
            cairo_move_to(cr, x0, 0);
            cairo_curve_to(cr, w / 2, h * 0.1, side ? w * 0.62 : w * 0.38, h * 0.5,
                           x0 == 0 ? w * 0.25 : w * 0.75, h);
            cairo_line_to(cr, x0, h);
            cairo_close_path(cr);
            rgb(cr, c, 0.85);
            cairo_fill_preserve(cr);
            outline(cr, c.darker(0.35), 3);
        }
        // The bead radius is 7 to 9 depending on n, under half of the 30 unit spacing, so the
        // beads stay apart.
        for (double x = 10; x < w; x += 30) {
            ellipse(cr, x, 10, 7 + n % 3, 7 + n % 3);
            rgb(cr, kGold);
            cairo_fill(cr);
        }
    } else if (part == "pillars") {
        // The pillar's end blocks reach 0.0525 w from its axis, so placing the axis at 0.06 w
        // keeps them on the canvas.
        for (double x : {w * 0.06, w * 0.94})
            pillar(cr, x, 2, h - 2, w * 0.07, c, n);
    }
}

} // namespace

// Draws one icon centred at (x, y), with its measurements scaled from r, half the size; line
// widths are mostly fixed. An unknown name gives a star instead of an empty picture. The save and
// restore protect the caller's colour and line settings but not its path, so the caller should
// have none pending.
void drawSubject(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgb& c) {
    cairo_save(cr);
    double r = size / 2;
    Rgb skin{0.96, 0.78, 0.64}, line = c.darker(0.4);
    // The two eyes collect in one path and are filled together; the mouth is then stroked as a
    // separate path. Callers draw hair before this and locks or tools after it.
    auto faceIcon = [&](double fx, double fy, double fr) {
        ellipse(cr, fx, fy, fr * 0.8, fr);
        fillOutline(cr, skin, {0.72, 0.48, 0.38}, 2);
        ellipse(cr, fx - fr * 0.3, fy - fr * 0.1, fr * 0.1, fr * 0.1);
        ellipse(cr, fx + fr * 0.3, fy - fr * 0.1, fr * 0.1, fr * 0.1);
        cairo_set_source_rgb(cr, 0.2, 0.1, 0.1);
        cairo_fill(cr);
        cairo_move_to(cr, fx - fr * 0.25, fy + fr * 0.4);
        cairo_curve_to(cr, fx - fr * 0.1, fy + fr * 0.55, fx + fr * 0.1, fy + fr * 0.55, fx + fr * 0.25,
                       fy + fr * 0.4);
        outline(cr, {0.8, 0.3, 0.35}, 3);
    };
    if (s == "face" || s == "makeup") {
        faceIcon(x, y, r * 0.8);
        if (s == "makeup") {
            roundedRect(cr, x + r * 0.45, y - r * 0.2, r * 0.22, r * 0.75, 4);
            fillOutline(cr, {0.85, 0.2, 0.35}, line, 2);
        }
    } else if (s == "hairspa" || s == "hair") {
        ellipse(cr, x, y - r * 0.1, r * 0.85, r * 0.9);
        // "hair" shows the look's colour, while "hairspa" keeps a fixed brown. The same choice is
        // repeated for the side locks below, and the two must agree.
        rgb(cr, s == "hair" ? c : Rgb{0.35, 0.2, 0.12});
        cairo_fill(cr);
        faceIcon(x, y + r * 0.05, r * 0.55);
        roundedRect(cr, x - r * 0.85, y - r * 0.1, r * 0.3, r * 1.0, r * 0.15);
        roundedRect(cr, x + r * 0.55, y - r * 0.1, r * 0.3, r * 1.0, r * 0.15);
        rgb(cr, s == "hair" ? c : Rgb{0.35, 0.2, 0.12});
        cairo_fill(cr);
    } else if (s == "hand" || s == "foot" || s == "mehndi" || s == "henna") {
        // Palm, four fingers and thumb form one path. The fingers end at -0.15 r, below the palm's
        // top at -0.3 r, so they join it. The pieces run in the same direction, so the winding
        // rule fills the overlaps instead of cutting holes.
        roundedRect(cr, x - r * 0.45, y - r * 0.3, r * 0.9, r * 1.1, r * 0.3);
        for (int i = 0; i < 4; ++i)
            roundedRect(cr, x - r * 0.45 + i * r * 0.24, y - r * 0.9, r * 0.2, r * 0.75, r * 0.1);
        roundedRect(cr, x + r * 0.4, y - r * 0.1, r * 0.45, r * 0.2, r * 0.1);
        fillOutline(cr, skin, {0.72, 0.48, 0.38}, 2);
        if (s == "mehndi" || s == "henna") {
            ellipse(cr, x, y + r * 0.2, r * 0.25, r * 0.25);
            outline(cr, {0.55, 0.2, 0.1}, 3);
            ellipse(cr, x, y + r * 0.2, r * 0.08, r * 0.08);
            rgb(cr, {0.55, 0.2, 0.1});
            cairo_fill(cr);
        }
        if (s == "foot") {
            cairo_new_path(cr);
            ellipse(cr, x, y + r * 0.85, r * 0.6, r * 0.12);
            rgb(cr, c, 0.5);
            cairo_fill(cr);
        }
    } else if (s == "dress" || s == "dressup") {
        // Six corners trace the neckline, the narrow waist at -0.1 r and the wide hem.
        cairo_move_to(cr, x - r * 0.25, y - r * 0.8);
        cairo_line_to(cr, x + r * 0.25, y - r * 0.8);
        cairo_line_to(cr, x + r * 0.2, y - r * 0.1);
        cairo_line_to(cr, x + r * 0.75, y + r * 0.9);
        cairo_line_to(cr, x - r * 0.75, y + r * 0.9);
        cairo_line_to(cr, x - r * 0.2, y - r * 0.1);
        cairo_close_path(cr);
        fillOutline(cr, c, line, 2.5);
        cairo_move_to(cr, x - r * 0.7, y + r * 0.75);
        cairo_line_to(cr, x + r * 0.7, y + r * 0.75);
        outline(cr, kGold, 5);
    } else if (s == "necklace") {
        cairo_move_to(cr, x - r * 0.7, y - r * 0.6);
        cairo_curve_to(cr, x - r * 0.6, y + r * 0.6, x + r * 0.6, y + r * 0.6, x + r * 0.7, y - r * 0.6);
        outline(cr, c, r * 0.12);
        // The strand's lowest point is at 0.3 r and the star's upper tip at 0.15 r, so the pendant
        // overlaps the strand and seems to hang from it.
        star(cr, x, y + r * 0.45, r * 0.3, r * 0.13, 6);
        fillOutline(cr, c, line, 2);
    } else if (s == "earring") {
        for (double dx : {-0.35, 0.35}) {
            cairo_move_to(cr, x + dx * r, y - r * 0.8);
            cairo_line_to(cr, x + dx * r, y - r * 0.2);
            outline(cr, c, 3);
            // A fresh sub-path stops a line being drawn to the start of the arc; closing the half
            // circle gives the flat upper edge.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + dx * r, y + r * 0.05, r * 0.3, 0, M_PI);
            cairo_close_path(cr);
            fillOutline(cr, c, line, 2);
        }
    } else if (s == "tikka") {
        cairo_move_to(cr, x, y - r * 0.9);
        cairo_line_to(cr, x, y + r * 0.1);
        outline(cr, c, 3);
        ellipse(cr, x, y + r * 0.4, r * 0.35, r * 0.3);
        fillOutline(cr, c, line, 2);
    } else if (s == "nosepin" || s == "bindi") {
        // A nose pin needs the nose line for context and sits beside it, while a bindi is the same
        // dot alone in the centre.
        if (s == "nosepin") {
            cairo_move_to(cr, x - r * 0.2, y - r * 0.7);
            cairo_curve_to(cr, x - r * 0.3, y, x - r * 0.6, y + r * 0.3, x - r * 0.3, y + r * 0.5);
            cairo_curve_to(cr, x, y + r * 0.6, x + r * 0.3, y + r * 0.5, x + r * 0.35, y + r * 0.3);
            outline(cr, {0.72, 0.48, 0.38}, 4);
        }
        ellipse(cr, x + (s == "nosepin" ? r * 0.3 : 0), y + (s == "nosepin" ? r * 0.2 : 0), r * 0.25,
                r * 0.25);
        fillOutline(cr, c, line, 2);
    } else if (s == "lipstick") {
        roundedRect(cr, x - r * 0.25, y - r * 0.1, r * 0.5, r * 0.9, 4);
        fillOutline(cr, kGold, line, 2);
        cairo_move_to(cr, x - r * 0.2, y - r * 0.1);
        // The left side stops at -0.6 r and the right at -0.85 r, which gives the slanted tip.
        cairo_line_to(cr, x - r * 0.2, y - r * 0.6);
        cairo_line_to(cr, x + r * 0.2, y - r * 0.85);
        cairo_line_to(cr, x + r * 0.2, y - r * 0.1);
        cairo_close_path(cr);
        fillOutline(cr, c, line, 2);
    } else if (s == "lips") {
        ellipse(cr, x, y, r * 0.8, r * 0.35);
        fillOutline(cr, c, line, 2);
        cairo_move_to(cr, x - r * 0.8, y);
        cairo_line_to(cr, x + r * 0.8, y);
        outline(cr, line, 2);
    } else if (s == "blusher") {
        ellipse(cr, x, y, r * 0.8, r * 0.8);
        fillOutline(cr, {0.95, 0.9, 0.85}, line, 2);
        ellipse(cr, x, y, r * 0.6, r * 0.6);
        rgb(cr, c);
        cairo_fill(cr);
    } else if (s == "lens" || s == "eye" || s == "lash" || s == "shadow") {
        ellipse(cr, x, y, r * 0.85, r * 0.45);
        // The look's colour goes to the part the icon is about: the lid area for "shadow", the
        // iris for "lens", the strokes for "lash". For "eye" both fills are fixed.
        fillOutline(cr, s == "shadow" ? c.lighter(0.4) : Rgb{1, 1, 1}, line, 2);
        ellipse(cr, x, y, r * 0.35, r * 0.35);
        rgb(cr, s == "lens" ? c : Rgb{0.35, 0.2, 0.12});
        cairo_fill(cr);
        if (s == "lash")
            for (int i = -3; i <= 3; ++i) {
                cairo_move_to(cr, x + i * r * 0.22, y - r * 0.4);
                // Tips are spread wider than roots, 0.3 r against 0.22 r per step, so the lashes
                // fan out: the outermost goes from 0.66 r to 0.9 r.
                cairo_line_to(cr, x + i * r * 0.3, y - r * 0.75);
                outline(cr, c, 3);
            }
    } else if (s == "pillar" || s == "pillars") {
        for (double dx : {-0.45, 0.45}) {
            roundedRect(cr, x + dx * r - r * 0.14, y - r * 0.8, r * 0.28, r * 1.6, 3);
            fillOutline(cr, c, line, 2);
        }
        cairo_move_to(cr, x - r * 0.7, y - r * 0.8);
        cairo_line_to(cr, x + r * 0.7, y - r * 0.8);
        outline(cr, kGold, 5);
    } else if (s == "flower" || s == "flowers" || s == "garland") {
        for (int i = 0; i < 5; ++i) {
            // Five blooms span t = 0 to 1, placed 0.35 r apart with a 0.44 r diameter, so they
            // touch. The garland uses the same row with a deeper sag.
            double t = i / 4.0;
            marigold(cr, x - r * 0.7 + t * r * 1.4,
                     y - r * 0.2 + std::sin(t * M_PI) * r * (s == "garland" ? 0.6 : 0.1), r * 0.22,
                     i % 2 ? c : kMarigold);
        }
    } else if (s == "kund" || s == "fire") {
        roundedRect(cr, x - r * 0.7, y + r * 0.2, r * 1.4, r * 0.5, 4);
        fillOutline(cr, c, line, 2);
        // The flame's base lies on the pit's upper edge at 0.2 r.
        cairo_move_to(cr, x, y - r * 0.8);
        cairo_curve_to(cr, x + r * 0.5, y - r * 0.3, x + r * 0.4, y + r * 0.2, x, y + r * 0.2);
        cairo_curve_to(cr, x - r * 0.4, y + r * 0.2, x - r * 0.5, y - r * 0.3, x, y - r * 0.8);
        rgb(cr, {1, 0.5, 0.1});
        cairo_fill(cr);
    } else if (s == "chair") {
        roundedRect(cr, x - r * 0.45, y - r * 0.8, r * 0.9, r * 0.9, r * 0.3);
        fillOutline(cr, c, line, 2);
        roundedRect(cr, x - r * 0.6, y, r * 1.2, r * 0.3, 5);
        fillOutline(cr, c.lighter(0.2), line, 2);
        for (double dx : {-0.5, 0.5}) {
            cairo_move_to(cr, x + dx * r, y + r * 0.3);
            cairo_line_to(cr, x + dx * r, y + r * 0.85);
        }
        outline(cr, kGold.darker(0.3), 5);
    } else if (s == "pot" || s == "pots") {
        ellipse(cr, x, y + r * 0.2, r * 0.6, r * 0.55);
        fillOutline(cr, c, line, 2);
        roundedRect(cr, x - r * 0.3, y - r * 0.5, r * 0.6, r * 0.2, 3);
        fillOutline(cr, kGold, line, 2);
    } else if (s == "curtain") {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, x + side * r * 0.8, y - r * 0.8);
            cairo_curve_to(cr, x, y - r * 0.7, x + side * r * 0.2, y, x + side * r * 0.5, y + r * 0.8);
            cairo_line_to(cr, x + side * r * 0.8, y + r * 0.8);
            cairo_close_path(cr);
            fillOutline(cr, c, line, 2);
        }
    } else if (s == "doli" || s == "topflower" || s == "frontflower") {
        roundedRect(cr, x - r * 0.5, y - r * 0.3, r, r * 0.8, 4);
        fillOutline(cr, c, line, 2);
        cairo_move_to(cr, x - r * 0.6, y - r * 0.3);
        cairo_curve_to(cr, x - r * 0.3, y - r * 0.9, x + r * 0.3, y - r * 0.9, x + r * 0.6, y - r * 0.3);
        cairo_close_path(cr);
        fillOutline(cr, c.darker(0.15), line, 2);
        cairo_move_to(cr, x - r * 0.9, y + r * 0.45);
        cairo_line_to(cr, x + r * 0.9, y + r * 0.45);
        outline(cr, {0.55, 0.35, 0.2}, 5);
        if (s != "doli") {
            // The roof curve peaks at -0.75 r, so the top row of flowers lies across its crown;
            // the front row lies on the body.
            double fy = s == "topflower" ? y - r * 0.75 : y + r * 0.1;
            for (int i = -2; i <= 2; ++i)
                marigold(cr, x + i * r * 0.22, fy, r * 0.13, kMarigold);
        }
    } else if (s == "mandap") {
        // The composite reuses two other icons, neither of which calls back here, so the recursion
        // is one level deep. The pit is shrunk to 45% and lowered to stand between the pillars.
        drawSubject(cr, "pillar", x, y, size, c);
        drawSubject(cr, "kund", x, y + r * 0.3, size * 0.45, c);
    } else if (s == "heart") {
        heart(cr, x, y, r * 1.6);
        fillOutline(cr, c, line, 2);
    } else {
        star(cr, x, y, r * 0.9, r * 0.4, 5);
        fillOutline(cr, c, line, 2);
    }
    cairo_restore(cr);
}

// The painters have internal linkage, so this table is how code elsewhere reaches them. Each key
// is assigned, so an entry already stored under the same name is replaced.
void addCeremonyPainters(PainterTable& t) {
    t["stage"] = stage;
    t["doli"] = doli;
}

} // namespace assets
