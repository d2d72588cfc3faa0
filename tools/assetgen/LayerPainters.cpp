// Overlays that lie on a figure: dirt, foam, masks, hair layers, makeup and henna. Each uses the geometry
// of the figure it covers so that it lands in place.
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Figures.h"
#include "tools/assetgen/Painters.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// Places bubble centres inside an ellipse. A bubble near the rim sticks out by up to its own
// radius, so both callers set a clip first. The sequence depends on the seed alone, which makes
// the picture repeatable.
void bubbles(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double rmin, double rmax,
             unsigned seed) {
    unsigned s = seed;
    for (int i = 0; i < n; ++i) {
        s = s * 1664525u + 1013904223u;
        // Gives an angle from 0 to 6.282, just short of a full turn.
        double ang = (s >> 8) % 6283 / 1000.0;
        s = s * 1664525u + 1013904223u;
        // The square root spreads the centres evenly over the area: a quarter of them fall within
        // half the radius, as that disc has a quarter of the area. Without it they would crowd in
        // the middle.
        double rad = std::sqrt(((s >> 8) % 1000) / 1000.0);
        // Takes other bits of the same random number. With rmin 8 and rmax 24 a remainder of 50
        // gives 16, and rmax itself is never reached.
        double r = rmin + (rmax - rmin) * (((s >> 4) % 100) / 100.0);
        double x = cx + std::cos(ang) * rad * rx, y = cy + std::sin(ang) * rad * ry;
        ellipse(cr, x, y, r, r);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
        cairo_fill_preserve(cr);
        outline(cr, {0.7, 0.85, 0.95}, 2, 0.9);
        ellipse(cr, x - r * 0.35, y + r * 0.35, r * 0.25, r * 0.25);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
}

// Under the even-odd rule a point in an eye or the mouth lies inside two outlines and so counts as
// outside, which makes holes. The function only builds the path and leaves the rule changed: the
// caller fills or clips, then resets the rule or restores the state. The eye holes, 50 x 28, are
// larger than the painted 42 x 20 eyes.
void cutEyesAndMouth(cairo_t* cr) {
    using namespace face;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    outlinePath(cr);
    ellipse(cr, eyeL, eyeY, 50, 28);
    ellipse(cr, eyeR, eyeY, 50, 28);
    ellipse(cr, cx, mouthY, 56, 30);
}

// facelayer kind: one of the layers of the face spa model (same canvas and registration).
void faceLayer(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, face::W, face::H);
    using namespace face;
    // The first word selects the branch; a word that matches none of them leaves the canvas
    // untouched.
    std::string kind = a.word(0, "tan");
    Rgb c = a.col(0);
    unsigned seed = seedOf(a.entry->name);
    if (kind == "hair") {
        // the hairline and a spa headband over the top of the head
        cairo_move_to(cr, cx - rx - 40, 520);
        // The outer edge goes up and over the head from left to right, then the hairline comes
        // back across the forehead, so the closed shape is a cap that leaves the face open.
        cairo_curve_to(cr, cx - rx - 50, 760, cx - 140, 930, cx, 935);
        cairo_curve_to(cr, cx + 140, 930, cx + rx + 50, 760, cx + rx + 40, 520);
        cairo_curve_to(cr, cx + rx + 10, 620, cx + rx - 20, 740, cx + 60, 780);
        cairo_curve_to(cr, cx, 790, cx - 80, 770, cx - rx + 10, 700);
        cairo_curve_to(cr, cx - rx - 5, 640, cx - rx - 15, 600, cx - rx - 40, 520);
        cairo_close_path(cr);
        rgb(cr, kHair);
        cairo_fill_preserve(cr);
        outline(cr, kHair.lighter(0.2), 3);
        cairo_move_to(cr, cx - 190, 800);
        cairo_curve_to(cr, cx - 80, 850, cx + 80, 850, cx + 190, 800);
        outline(cr, c, 34);
        // Seven dots follow the arch of the headband, dropping 7 per step from the middle: y 830
        // at the centre and 809 at the ends, 156 to either side.
        for (int i = -3; i <= 3; ++i) {
            ellipse(cr, cx + i * 52, 830 - std::abs(i) * 7, 7, 7);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            cairo_fill(cr);
        }
    } else if (kind == "tan" || kind == "cream" || kind == "mask") {
        cutEyesAndMouth(cr);
        // Tan is thin enough to show the skin beneath, while cream and mask nearly hide it.
        rgb(cr, c, kind == "tan" ? 0.45 : 0.92);
        cairo_fill(cr);
        // cutEyesAndMouth left the even-odd rule set, and the shapes that follow expect the
        // default.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        if (kind == "mask") {
            speckles(cr, cx, cy, rx * 0.8, ry * 0.8, 70, 4, 9, c.darker(0.3), 0.5, seed);
        } else if (kind == "cream") {
            for (int i = 0; i < 6; ++i) {
                cairo_move_to(cr, cx - 150, 380 + i * 70);
                cairo_curve_to(cr, cx - 50, 400 + i * 70, cx + 50, 360 + i * 70, cx + 150, 380 + i * 70);
                outline(cr, c.lighter(0.6), 6, 0.6);
            }
        }
    } else if (kind == "foam") {
        cairo_save(cr);
        cutEyesAndMouth(cr);
        // The clip takes the fill rule in force now, so the eyes and mouth stay clear for
        // everything up to the restore. It also consumes the path, which is why the oval is built
        // again for the white base.
        cairo_clip(cr);
        outlinePath(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
        bubbles(cr, cx, cy, rx, ry, 120, 8, 24, seed);
        cairo_restore(cr);
    } else if (kind == "dirt") {
        cairo_save(cr);
        cutEyesAndMouth(cr);
        cairo_clip(cr);
        speckles(cr, cx, cy, rx, ry, 110, 3, 10, c, 0.5, seed);
        // A second pass of a few large, faint stains lies under no clip of its own but the one
        // above. The shifted seed keeps them from repeating the positions of the small specks.
        speckles(cr, cx, cy, rx * 0.8, ry * 0.8, 12, 25, 50, c, 0.18, seed + 7);
        cairo_restore(cr);
    } else if (kind == "eyedust") {
        // The patches are centred 32 below the eye line, since y points up here. Adding x to the
        // seed gives each eye its own scatter.
        for (double x : {eyeL, eyeR}) {
            ellipse(cr, x, eyeY - 32, 48, 18);
            rgb(cr, c, 0.45);
            cairo_fill(cr);
            speckles(cr, x, eyeY - 30, 44, 14, 20, 2, 5, c.darker(0.3), 0.5, seed + static_cast<unsigned>(x));
        }
    } else if (kind == "nosedirt") {
        speckles(cr, cx, 520, 34, 50, 45, 2, 5, c, 0.85, seed);
    } else if (kind == "closedeye") {
        // The lid of 46 x 24 is slightly larger than the model's eye, 42 x 20 with a 3 wide
        // outline, so it hides the open eye completely.
        for (double x : {eyeL, eyeR}) {
            ellipse(cr, x, eyeY, 46, 24);
            rgb(cr, kSkin.darker(0.05));
            cairo_fill(cr);
            cairo_move_to(cr, x - 44, eyeY);
            cairo_curve_to(cr, x - 20, eyeY - 16, x + 20, eyeY - 16, x + 44, eyeY);
            outline(cr, {0.15, 0.08, 0.06}, 5);
            // The lashes fan out downward: the outermost starts 28 from the eye's centre and ends
            // at 34.
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, x + i * 14, eyeY - 11);
                cairo_line_to(cr, x + i * 17, eyeY - 22);
                outline(cr, {0.15, 0.08, 0.06}, 3);
            }
        }
    }
}

// hairlayer kind: a layer of the hair spa model (same canvas and registration).
void hairLayer(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, hairback::W, hairback::H);
    std::string kind = a.word(0, "dirt");
    Rgb c = a.col(0);
    unsigned seed = seedOf(a.entry->name);
    if (kind == "rough") {
        // Loose hairs alternate between the two sides, leaving the outline at a random height from
        // y 380 to just under 920. The sine bows the start points outward: at t 0.5 they lie near
        // x 150 and 602.
        for (int i = 0; i < 80; ++i) {
            seed = seed * 1664525u + 1013904223u;
            double t = (seed >> 8) % 1000 / 1000.0;
            bool left = i % 2;
            double y = 380 + t * 540;
            double x = left ? 160 - std::sin(t * 3) * 10 : 592 + std::sin(t * 3) * 10;
            double dir = left ? -1 : 1;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + dir * 20, y + 15, x + dir * 5, y + 30, x + dir * 34, y + 40);
            outline(cr, c, 3, 0.9);
        }
        // Short hairs along the crown. The start height falls with distance from the centre line,
        // about 950 in the middle and 888 at x 200, so that they follow the curve of the head.
        for (int i = 0; i < 30; ++i) {
            double x = 200 + i * 12.5;
            cairo_move_to(cr, x, 950 - std::abs(x - 376) * 0.35);
            cairo_curve_to(cr, x - 10, 985, x + 14, 990, x + 4, 1000 - std::abs(x - 376) * 0.2);
            outline(cr, c, 3, 0.9);
        }
    } else if (kind == "cut") {
        // split ends hanging past the hair where the scissors cut: at one of three cut points
        int n = static_cast<int>(a.num("n", 1));
        // Values 1, 2 and 3 pick the points in order and 4 starts again at the first.
        double pts[3][2] = {{239, 356}, {332, 904}, {536, 410}};
        double x = pts[(n - 1) % 3][0], y = pts[(n - 1) % 3][1];
        // The second point is on the crown, so its strands stand up from y 894 to 974. At the
        // other two they hang, ending 55 below the point.
        bool top = n == 2;
        // Eleven strands spread from 9 apart at the root to 16 at the tip.
        for (int i = -5; i <= 5; ++i) {
            cairo_move_to(cr, x + i * 9, y + (top ? -10 : 30));
            cairo_curve_to(cr, x + i * 12, y + (top ? 20 : 0), x + i * 14 + 6, y + (top ? 45 : -25),
                           x + i * 16, y + (top ? 70 : -55));
            outline(cr, c, 5);
        }
    } else if (kind == "dirt") {
        cairo_save(cr);
        hairback::hairPath(cr);
        cairo_clip(cr);
        // The ellipse is larger than the hair in places so that dirt reaches the edges; the clip
        // trims what falls outside.
        speckles(cr, 376, 650, 230, 300, 170, 4, 13, c, 0.7, seed);
        cairo_restore(cr);
    } else if (kind == "shampoo" || kind == "conditioner") {
        cairo_save(cr);
        hairback::hairPath(cr);
        cairo_clip(cr);
        // Clipping used up the path, so it is built again for the tint.
        hairback::hairPath(cr);
        rgb(cr, c, 0.55);
        cairo_fill(cr);
        if (kind == "shampoo")
            bubbles(cr, 376, 650, 230, 300, 150, 8, 22, seed);
        else
            for (int i = 0; i < 12; ++i) {
                cairo_move_to(cr, 190 + i * 33, 920);
                cairo_curve_to(cr, 170 + i * 35, 700, 210 + i * 33, 540, 185 + i * 34, 360);
                outline(cr, c.lighter(0.6), 8, 0.7);
            }
        cairo_restore(cr);
    }
}

// limblayer hand|foot kind: a layer over a limb picture (same canvas and registration).
void limbLayer(Art& a) {
    cairo_t* cr = a.cr;
    // A first word other than "foot" means the hand.
    bool foot = a.word(0, "hand") == "foot";
    std::string kind = a.word(1, "dirt");
    YUp up(a, limb::width(foot), limb::height(foot));
    Rgb c = a.col(0);
    unsigned seed = seedOf(a.entry->name);
    double w = limb::width(foot), h = limb::height(foot);
    cairo_save(cr);
    // The clip uses the very path the figure is painted with, so no layer can spill over the
    // limb's edge. The save around it ends before YUp restores its own, which keeps the pairs
    // nested.
    limb::path(cr, foot);
    cairo_clip(cr);
    if (kind == "hair") {
        for (int i = 0; i < 260; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The cast makes the remainder an integer operation. For the hand w is 310, so x runs
            // from 20 to 289.
            double x = 20 + (seed >> 8) % static_cast<unsigned>(w - 40);
            seed = seed * 1664525u + 1013904223u;
            // Starting at y 260 keeps the hairs on the back of the hand or foot and the arm or
            // leg, away from the tips. For the hand the highest start is y 701.
            double y = 260 + (seed >> 8) % static_cast<unsigned>(h - 270);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 5, y - 11);
            outline(cr, c, 2, 0.85);
        }
    } else if (kind == "dirt") {
        speckles(cr, w / 2, h / 2, w * 0.6, h * 0.55, 30, 14, 34, c, 0.35, seed);
    } else if (kind == "smalldirt") {
        speckles(cr, w / 2, h / 2, w * 0.6, h * 0.55, 260, 1.5, 4, c, 0.8, seed);
    } else if (kind == "oil" || kind == "wax" || kind == "sheen") {
        limb::path(cr, foot);
        rgb(cr, c, kind == "sheen" ? 0.35 : 0.7);
        cairo_fill(cr);
        // Eight highlights climb in steps of 75 from y 120 to 645 while cycling through three
        // columns. On the hand these are at x 93, 155 and 217. Wax gets weaker ones than oil and
        // sheen, so it looks duller.
        for (int i = 0; i < 8; ++i) {
            ellipse(cr, w * 0.3 + (i % 3) * w * 0.2, 120 + i * 75, w * 0.08, 26);
            cairo_set_source_rgba(cr, 1, 1, 1, kind == "wax" ? 0.35 : 0.55);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// A nail, its long tip, or the dirt on it; canvas shared by the three (the nail sits in the upper part).
void nail(Art& a) {
    cairo_t* cr = a.cr;
    std::string kind = a.word(0, "nail");
    // Plain canvas coordinates, with y pointing down. On a canvas 100 high the nail is centred at
    // 36 and spans 11 to 61.
    double nw = a.w * 0.72, nh = a.h * 0.5, x = a.w / 2, y = a.h * 0.36;
    if (kind == "tip") {
        // On the same 100 high canvas the tip starts at 51, so it overlaps the nail's lower 10 and
        // no gap shows when the pictures are stacked. Its far end runs past the canvas edge.
        roundedRect(cr, x - nw * 0.45, y + nh * 0.3, nw * 0.9, a.h * 0.55, nw * 0.4);
        fillOutline(cr, {1, 0.98, 0.93}, {0.75, 0.7, 0.65}, 2);
        return;
    }
    if (kind == "fingerdirt") {
        speckles(cr, a.w / 2, a.h * 0.45, a.w * 0.45, a.h * 0.4, 30, 2, 6, a.col(0), 0.75,
                 seedOf(a.entry->name));
        return;
    }
    // Dirt and nail share this shape, so the dirt covers the nail exactly. A word not handled
    // above also ends up here and draws a nail.
    roundedRect(cr, x - nw / 2, y - nh / 2, nw, nh, nw * 0.45);
    if (kind == "dirt") {
        rgb(cr, a.col(0), 0.75);
        cairo_fill(cr);
        speckles(cr, x, y, nw * 0.4, nh * 0.4, 14, 1.5, 4, a.col(0).darker(0.4), 0.9, seedOf(a.entry->name));
    } else {
        fillShaded(cr, a.col(0), y - nh / 2, y + nh / 2);
        outline(cr, a.col(0).darker(0.35), 2);
        ellipse(cr, x - nw * 0.15, y - nh * 0.15, nw * 0.12, nh * 0.2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
    }
}

// henna design=n: the paste pattern over both palms of the henna hands (same canvas as the hands).
void hennaOn(cairo_t* cr, double px, double py, double scale, int n, const Rgb& c) {
    cairo_save(cr);
    // Makes the palm centre the origin. The fingers then lie at negative y and the wrist at
    // positive y, so the pattern needs y-up coordinates like those of hands::path.
    cairo_translate(cr, px, py);
    cairo_scale(cr, scale, scale);
    double lw = 5;
    // Five to nine petals, so the design number changes the dots, the ring count below and the
    // rotation together.
    int petals = 5 + n % 5;
    // central mandala
    ellipse(cr, 0, 0, 16, 16);
    rgb(cr, c);
    cairo_fill(cr);
    // Even designs get two rings, odd ones three, at radii 48, 74 and 100.
    for (int ring = 1; ring <= 2 + n % 2; ++ring) {
        double r = 22 + ring * 26;
        ellipse(cr, 0, 0, r, r);
        outline(cr, c, lw);
        // The dots multiply with the ring to stay closely spaced further out. Design 1 has 6
        // petals and three rings of 6, 12 and 18 dots. They sit 9 outside the circle, just clear
        // of its line.
        for (int k = 0; k < petals * ring; ++k) {
            double ang = k * 2 * M_PI / (petals * ring) + n * 0.3;
            ellipse(cr, std::cos(ang) * (r + 9), std::sin(ang) * (r + 9), 6, 6);
            rgb(cr, c);
            cairo_fill(cr);
        }
    }
    // lines up the fingers and vines down to the wrist
    for (int f = 0; f < 4; ++f) {
        // With the 3 taken off again below, the columns fall at 69, 23, -23 and -69, the finger
        // offsets of hands::path. These offsets are symmetric, so one pattern fits both hands.
        double fx = 69 - f * 46 + 3;
        for (int d = 0; d < 4; ++d) {
            ellipse(cr, fx - 3, -150 - d * 32, 7 - (n % 3), 7 - (n % 3));
            rgb(cr, c);
            cairo_fill(cr);
        }
    }
    // The vine climbs in five steps of 55, from y 100 to 375 above the palm centre, and bows left
    // first, then right in turn. It ends short of the wrist's edge.
    cairo_move_to(cr, 0, 100);
    for (int i = 0; i < 5; ++i) {
        double y = 100 + i * 55;
        cairo_curve_to(cr, (i % 2 ? 40 : -40), y + 15, (i % 2 ? 40 : -40), y + 40, 0, y + 55);
        ellipse(cr, (i % 2 ? 30 : -30), y + 28, 9, 14);
    }
    outline(cr, c, lw);
    cairo_restore(cr);
}

// The henna hands with design n in the hands' own coordinates (y up, 644 x 740).
void hennaHands(cairo_t* cr, int n, const Rgb& c, bool withSkin) {
    double centres[2][2];
    hands::palmCentres(centres);
    // The card has no hand picture beneath it, so the hands are painted here, outline first to
    // hide the inner joins.
    if (withSkin) {
        hands::path(cr);
        outline(cr, kSkinLine, 8);
        hands::path(cr);
        rgb(cr, kSkin);
        cairo_fill(cr);
    }
    cairo_save(cr);
    // The path is built afresh as a clip, which cuts the pattern off at the edges of the hands.
    hands::path(cr);
    cairo_clip(cr);
    for (auto& p : centres)
        hennaOn(cr, p[0], p[1], 1.0, n, c);
    cairo_restore(cr);
}

// hennathumb n: a card showing both hands with design n, as the design choice offers it.
void hennaThumb(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 3, 3, a.w - 6, a.h - 6, 24);
    fillShaded(cr, a.col(1), 0, a.h);
    outline(cr, a.col(1).darker(0.35), 5);
    // The smaller ratio keeps both hands inside the margins. A 300 x 340 card gives 270 / 644 =
    // 0.419 and 300 / 740 = 0.405, so 0.405 is used.
    double s = std::min((a.w - 30) / hands::W, (a.h - 40) / hands::H);
    cairo_save(cr);
    // The origin goes to the lower left of the centred hands because the next scale flips y. On
    // that 300 x 340 card it is about (19.5, 314), and the hands reach up to y 14. YUp would
    // stretch them to the whole card instead.
    cairo_translate(cr, (a.w - hands::W * s) / 2, (a.h + hands::H * s) / 2 - 6);
    cairo_scale(cr, s, -s);
    hennaHands(cr, static_cast<int>(a.num("n", 1)), a.col(0), true);
    cairo_restore(cr);
}

// Draws the pattern alone on a clear canvas, in the same coordinates and with the same outline as
// the painted hands, so it registers when laid over them.
void henna(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, hands::W, hands::H);
    int n = static_cast<int>(a.num("n", 1));
    double c[2][2];
    hands::palmCentres(c);
    cairo_save(cr);
    hands::path(cr);
    cairo_clip(cr);
    for (auto& p : c)
        hennaOn(cr, p[0], p[1], 1.0, n, a.col(0));
    cairo_restore(cr);
}

// makeup part: one layer of the makeup head, drawn on its own canvas around its placement point.
void makeup(Art& a) {
    cairo_t* cr = a.cr;
    std::string part = a.word(0, "lipstick");
    Rgb c = a.col(0);
    // Most parts use these plain canvas coordinates with y down. The parts that need the head's
    // own positions switch to YUp inside their branch, which ends the flip when the branch is
    // left.
    double W = a.w, H = a.h, cx = W / 2, cy = H / 2;
    int n = static_cast<int>(a.num("n", 0));
    if (part == "lipstick") {
        cairo_new_sub_path(cr);
        double w = W * 0.8;
        // With y down the upper lip comes first: its edge rises on both sides and dips back to a
        // quarter of the height above centre. The lower lip bulges to about 0.41 of the height
        // below it.
        cairo_move_to(cr, cx - w / 2, cy);
        cairo_curve_to(cr, cx - w / 4, cy - H * 0.5, cx - 4, cy - H * 0.3, cx, cy - H * 0.25);
        cairo_curve_to(cr, cx + 4, cy - H * 0.3, cx + w / 4, cy - H * 0.5, cx + w / 2, cy);
        cairo_curve_to(cr, cx + w / 4, cy + H * 0.55, cx - w / 4, cy + H * 0.55, cx - w / 2, cy);
        cairo_close_path(cr);
        fillShaded(cr, c, 0, H);
        outline(cr, c.darker(0.35), 2);
        cairo_move_to(cr, cx - w / 2, cy);
        cairo_curve_to(cr, cx - w / 5, cy + 3, cx + w / 5, cy + 3, cx + w / 2, cy);
        outline(cr, c.darker(0.5), 2);
    } else if (part == "blusher") {
        for (double x : {W * 0.17, W * 0.83}) {
            cairo_pattern_t* p = cairo_pattern_create_radial(x, cy, 2, x, cy, H * 0.5);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.6);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
            // The colour fades to nothing at half the canvas height, so the wider ellipse shows no
            // hard edge at its sides.
            ellipse(cr, x, cy, H * 0.7, H * 0.5);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    } else if (part == "whiteeye" || part == "eyeline") {
        // face-sized layers: the eyes where the head has them
        YUp up(a, head::W, head::H);
        for (double x : {head::eyeL, head::eyeR}) {
            // Slightly smaller than the 40 x 17 sockets that makeupHead draws at the same centres,
            // so it fits inside them.
            ellipse(cr, x, head::eyeY, 38, 16);
            if (part == "whiteeye") {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_fill_preserve(cr);
                outline(cr, {0.25, 0.15, 0.12}, 2);
            } else {
                outline(cr, {0.1, 0.05, 0.05}, 3);
            }
        }
    } else if (part == "lens") {
        // irises 70 left and right of the centre, as the head's eyes
        for (double x : {cx - 70, cx + 70}) {
            ellipse(cr, x, cy, H * 0.3, H * 0.3);
            rgb(cr, c);
            cairo_fill(cr);
            ellipse(cr, x, cy, H * 0.13, H * 0.13);
            cairo_set_source_rgb(cr, 0.05, 0.03, 0.03);
            cairo_fill(cr);
            // With y down, minus is upward: the highlight sits at the upper right, as in the other
            // figures' eyes.
            ellipse(cr, x + H * 0.09, cy - H * 0.09, H * 0.06, H * 0.06);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
        }
    } else if (part == "lash") {
        for (double x : {cx - 70, cx + 70}) {
            cairo_move_to(cr, x - 40, cy + 8);
            cairo_curve_to(cr, x - 20, cy - 10, x + 20, cy - 10, x + 40, cy + 8);
            outline(cr, c, 4);
            // Five to eight lashes per eye, while their length cycles separately through 10, 14
            // and 18.
            int count = 5 + n % 4;
            for (int i = 0; i < count; ++i) {
                // The half step centres the lashes in equal slots, so none sits on the very end.
                // With five, the first has t 0.1 and starts 28.8 left of the eye's centre; its
                // lean is also to the left, and lashes past the middle lean right.
                double t = (i + 0.5) / count, lx = x - 36 + t * 72;
                double ly = cy + 4 - std::sin(t * M_PI) * 12;
                cairo_move_to(cr, lx, ly);
                cairo_line_to(cr, lx + (t - 0.5) * 14, ly - 10 - (n % 3) * 4);
                outline(cr, c, 2.5);
            }
        }
    } else if (part == "shadow") {
        for (double x : {cx - 70, cx + 70}) {
            cairo_pattern_t* p = cairo_pattern_create_radial(x, cy + 10, 4, x, cy + 10, 46);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.75);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
            ellipse(cr, x, cy + 6, 48, 22);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    } else if (part == "brow") {
        // the brows on a head-sized canvas, in head coordinates
        YUp up(a, head::W, head::H);
        for (double x : {head::eyeL, head::eyeR}) {
            cairo_move_to(cr, x - 42, 268);
            cairo_curve_to(cr, x - 15, 290, x + 15, 290, x + 42, 276);
            // The brows take the figures' hair colour, not the entry's.
            outline(cr, kHair, 8);
        }
    } else if (part == "earing") {
        for (double x : {W * 0.12, W * 0.88}) {
            ellipse(cr, x, H * 0.12, 6, 6);
            rgb(cr, c);
            cairo_fill(cr);
            cairo_move_to(cr, x, H * 0.15);
            cairo_line_to(cr, x, H * 0.45);
            outline(cr, c, 3);
            if (n % 3 == 0) {
                star(cr, x, H * 0.62, H * 0.2, H * 0.09, 6);
            } else if (n % 3 == 1) {
                cairo_new_sub_path(cr);
                // With y down, angles 0 to pi trace the lower half of the circle, and closing the
                // path gives the pendant its flat top.
                cairo_arc(cr, x, H * 0.55, H * 0.22, 0, M_PI);
                cairo_close_path(cr);
            } else {
                ellipse(cr, x, H * 0.65, H * 0.1, H * 0.18);
            }
            fillOutline(cr, c, c.darker(0.35), 2);
            ellipse(cr, x, H * 0.62, 5, 5);
            rgb(cr, a.col(3));
            cairo_fill(cr);
        }
    } else if (part == "necklace") {
        cairo_move_to(cr, W * 0.06, H * 0.06);
        cairo_curve_to(cr, W * 0.15, H * 0.8, W * 0.85, H * 0.8, W * 0.94, H * 0.06);
        outline(cr, c, 8);
        // 9, 11 or 13 beads. The odd count puts one exactly in the middle.
        int beads = 9 + (n % 3) * 2;
        for (int i = 0; i < beads; ++i) {
            // Evaluates the chain's own curve, so the constants below must match its control
            // points. The middle bead of nine has t 0.5 and lands at half the width and 0.615 of
            // the height.
            double t = (i + 0.5) / beads;
            double u = 1 - t;
            // point on the cubic above
            double x = u * u * u * W * 0.06 + 3 * u * u * t * W * 0.15 + 3 * u * t * t * W * 0.85 +
                       t * t * t * W * 0.94;
            double y = u * u * u * H * 0.06 + 3 * u * u * t * H * 0.8 + 3 * u * t * t * H * 0.8 +
                       t * t * t * H * 0.06;
            ellipse(cr, x, y, 8, 8);
            fillOutline(cr, a.col(3), c.darker(0.3), 2);
        }
        // The star's upper reach is 0.62 of the height, right where the chain hangs lowest.
        star(cr, cx, H * 0.78, H * 0.16, H * 0.07, 6 + n % 3);
        fillOutline(cr, c, c.darker(0.4), 2);
    } else if (part == "tikka") {
        cairo_move_to(cr, cx, 0);
        // The chain ends inside the pendant, whose top is at 0.58 of the height, so the two join
        // without a gap.
        cairo_line_to(cr, cx, H * 0.62);
        outline(cr, c, 3);
        ellipse(cr, cx, H * 0.76, W * 0.3, H * 0.18);
        fillOutline(cr, c, c.darker(0.4), 2);
        ellipse(cr, cx, H * 0.76, W * 0.12, W * 0.12);
        rgb(cr, a.col(3));
        cairo_fill(cr);
    } else if (part == "nosepin" || part == "bindi") {
        // One unit less than the half size leaves room for the outer half of the 1.5 wide outline.
        double r = std::min(W, H) / 2 - 1;
        if (part == "bindi" && n % 2)
            star(cr, cx, cy, r, r * 0.5, 6);
        else
            ellipse(cr, cx, cy, r, r);
        fillOutline(cr, c, c.darker(0.4), 1.5);
        ellipse(cr, cx - r * 0.3, cy - r * 0.3, r * 0.25, r * 0.25);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    } else if (part == "hair") {
        // hair around the head: the crown above the face and long sides; the face stays open
        double sx = W / 480.0, sy = H / 600.0;
        cairo_save(cr);
        cairo_scale(cr, sx, sy);
        // the head's centre (204, 205) lies at (247, 350) in this canvas (hair placed at (197, 255) on the
        // head)
        double fx = 247, fy = 350;
        // the face stays open: clip it out, then fill the hair's outline
        cairo_save(cr);
        // The face ellipse inside the full rectangle counts twice and becomes a hole, so the clip
        // keeps everything except the face. Its 150 x 196 radii match the head's oval.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, 480, 600);
        ellipse(cr, fx, fy, 150, 196);
        cairo_clip(cr);
        // The clip has already been taken, so the default rule can return for the hair itself.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        int style = n % 4;
        // The y of the ends: 590 for styles 0 and 3, 560 for style 1 and 470 for the short style
        // 2.
        double len = style == 1 ? 560 : style == 2 ? 470 : 590;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, fx, 20);
        cairo_curve_to(cr, fx + 210, 20, fx + 200, 200, fx + 190, 330);
        cairo_curve_to(cr, fx + 200, 420, fx + 210, len - 40, fx + 170, len);
        cairo_line_to(cr, fx + 120, len - 10);
        cairo_curve_to(cr, fx + 150, 420, fx + 150, 330, fx + 120, 250);
        // This edge runs straight across the face area; the clip is what leaves the face visible
        // there.
        cairo_line_to(cr, fx - 120, 250);
        cairo_curve_to(cr, fx - 150, 330, fx - 150, 420, fx - 120, len - 10);
        cairo_line_to(cr, fx - 170, len);
        cairo_curve_to(cr, fx - 210, len - 40, fx - 200, 420, fx - 190, 330);
        cairo_curve_to(cr, fx - 200, 200, fx - 210, 20, fx, 20);
        cairo_close_path(cr);
        fillShaded(cr, c, 0, 600);
        outline(cr, c.darker(0.4), 3);
        // Drops the face clip but keeps the scale, so the bun, parting and beads still use the 480
        // x 600 coordinates.
        cairo_restore(cr);
        if (style == 3) {
            ellipse(cr, fx, 40, 70, 45); // a bun
            fillOutline(cr, c, c.darker(0.4), 3);
        }
        cairo_move_to(cr, fx, 30);
        cairo_curve_to(cr, fx - 10, 80, fx + 10, 120, fx, 160);
        outline(cr, c.darker(0.4), 4);
        // Six beads hang in an arch, y 135 in the middle and 195 at the ends. Styles other than 0
        // draw them with zero alpha, so they do not show.
        for (int i = 0; i < 6; ++i) {
            ellipse(cr, fx - 160 + i * 64, 120 + std::abs(i - 2.5) * 30, 8, 8);
            rgb(cr, a.col(3), style == 0 ? 0.9 : 0);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// A veil over the dress-up body: head and shoulders covered, the face left clear.
void dupatta(Art& a) {
    cairo_t* cr = a.cr;
    YUp up(a, body::W, body::H);
    Rgb c = a.col(0);
    // Makes the ellipse added at the end of the path a hole for the face, placed where the body's
    // head sits.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, 310, 880);
    cairo_curve_to(cr, 200, 880, 180, 760, 150, 560);
    cairo_curve_to(cr, 120, 420, 90, 300, 70, 200);
    cairo_line_to(cr, 150, 210);
    cairo_curve_to(cr, 200, 420, 230, 560, 250, 680);
    cairo_line_to(cr, 370, 680);
    cairo_curve_to(cr, 390, 560, 420, 420, 470, 210);
    cairo_line_to(cr, 550, 200);
    cairo_curve_to(cr, 530, 300, 500, 420, 470, 560);
    cairo_curve_to(cr, 440, 760, 420, 880, 310, 880);
    cairo_close_path(cr);
    ellipse(cr, 310, 790, 56, 68);
    rgb(cr, c, 0.55);
    // Keeping the path lets the trim follow both the veil's edge and the face opening.
    cairo_fill_preserve(cr);
    outline(cr, a.col(2), 6, 0.9);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

} // namespace

// The key selects the painter, and several painters then read their words to choose the layer. A
// new layer of an existing figure needs a branch there, not another key.
void addLayerPainters(PainterTable& t) {
    t["facelayer"] = faceLayer;
    t["hairlayer"] = hairLayer;
    t["limblayer"] = limbLayer;
    t["nail"] = nail;
    t["henna"] = henna;
    t["hennathumb"] = hennaThumb;
    t["makeup"] = makeup;
    t["dupatta"] = dupatta;
}

} // namespace assets
