// Full-screen backgrounds and the table bands the tools stand on.
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Painters.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// backdrop #top #bottom motif: an opaque vertical gradient with a light motif, so each screen has its look.
void backdrop(Art& a) {
    cairo_t* cr = a.cr;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, a.h);
    // With one colour given, the bottom stop is that colour darkened, so the gradient still shows.
    Rgb t = a.col(0), b = a.colours.size() > 1 ? a.col(1) : a.col(0).darker(0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, t.r, t.g, t.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_rectangle(cr, 0, 0, a.w, a.h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Rgb m = a.colours.size() > 2 ? a.col(2) : t.lighter(0.5);
    std::string motif = a.word(0, "plain");
    // Seeded from the entry's name, so the dots fall in the same places on every run.
    unsigned seed = seedOf(a.entry->name);
    if (motif == "tiles") {
        // Odd rows shift by half a tile: y = 64 is row 1 and starts at x = 32, y = 128 is row 2
        // and starts at 0. A 58 px tile set 3 px into its 64 px cell leaves 6 px gaps.
        for (double y = 0; y < a.h; y += 64)
            for (double x = (static_cast<int>(y / 64) % 2) * 32; x < a.w; x += 64) {
                roundedRect(cr, x + 3, y + 3, 58, 58, 8);
                rgb(cr, m, 0.22);
                cairo_fill(cr);
            }
    } else if (motif == "stripes") {
        for (double x = 0; x < a.w; x += 48) {
            cairo_rectangle(cr, x, 0, 20, a.h);
            rgb(cr, m, 0.18);
            cairo_fill(cr);
        }
    } else if (motif == "bokeh") {
        // The ellipse reaches past the canvas, 0.7 of each side against 0.5, so dots can land near
        // the corners too.
        speckles(cr, a.w / 2, a.h / 2, a.w * 0.7, a.h * 0.7, 40, 12, 60, m, 0.18, seed);
    } else if (motif == "hearts") {
        for (int i = 0; i < 30; ++i) {
            // Large steps wrapped by the canvas size scatter the hearts without random numbers: on
            // a 750 px width, i = 5 gives x = 725 and i = 6 gives 862 - 750 = 112.
            double x = std::fmod(i * 137.0 + 40, a.w), y = std::fmod(i * 211.0 + 60, a.h);
            heart(cr, x, y, 30 + (i % 3) * 14);
            rgb(cr, m, 0.22);
            cairo_fill(cr);
        }
    } else if (motif == "curtains") {
        for (int side = 0; side < 2; ++side) {
            // The right side mirrors the left by starting at a.w and stepping backwards. Each fold
            // is closed along the canvas edge, so the translucent fills overlap and grow denser
            // toward it.
            double x0 = side ? a.w : 0, dir = side ? -1 : 1;
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, x0 + dir * i * 40, 0);
                cairo_curve_to(cr, x0 + dir * (i * 40 + 90), a.h * 0.3, x0 + dir * (i * 30 + 20), a.h * 0.6,
                               x0 + dir * (i * 45 + 60), a.h);
                cairo_line_to(cr, x0, a.h);
                cairo_line_to(cr, x0, 0);
                cairo_close_path(cr);
                rgb(cr, m, 0.16);
                cairo_fill(cr);
            }
        }
        for (double x = 30; x < a.w; x += 70) {
            ellipse(cr, x, 40, 26, 26);
            rgb(cr, m, 0.3);
            cairo_fill(cr);
        }
    } else if (motif == "sparkle") {
        for (int i = 0; i < 50; ++i) {
            double x = std::fmod(i * 151.0 + 17, a.w), y = std::fmod(i * 263.0 + 31, a.h);
            star(cr, x, y, 10 + (i % 4) * 5, 3 + (i % 4), 4);
            rgb(cr, m, 0.35);
            cairo_fill(cr);
        }
    } else if (motif == "floral") {
        for (double y = 60; y < a.h; y += 150)
            for (double x = (static_cast<int>(y / 150) % 2) * 75 + 40; x < a.w; x += 150) {
                // The six petals are gathered into one path and filled once, so their overlaps are
                // no denser than the rest.
                for (int k = 0; k < 6; ++k) {
                    double ang = k * M_PI / 3;
                    ellipse(cr, x + std::cos(ang) * 16, y + std::sin(ang) * 16, 12, 12);
                }
                rgb(cr, m, 0.22);
                cairo_fill(cr);
                ellipse(cr, x, y, 8, 8);
                rgb(cr, m, 0.4);
                cairo_fill(cr);
            }
    }
    // a horizon: the room's floor or a wall band, so the lower part reads as the place where things stand
    if (a.has("floor")) {
        // Half transparent and drawn after the motif, which therefore still shows through the
        // floor.
        cairo_rectangle(cr, 0, a.h * 0.72, a.w, a.h * 0.28);
        rgb(cr, b.darker(0.15), 0.5);
        cairo_fill(cr);
    }
    if (a.has("window")) {
        roundedRect(cr, a.w * 0.6, a.h * 0.12, a.w * 0.3, a.h * 0.25, 20);
        rgb(cr, {0.85, 0.95, 1}, 0.8);
        // Keeps the path, so the frame is stroked round the same rectangle.
        cairo_fill_preserve(cr);
        outline(cr, {1, 1, 1}, 8);
        // The bar stands at the middle of the pane, 0.6 + 0.3 / 2 = 0.75, and ends at its lower
        // edge, 0.12 + 0.25 = 0.37.
        cairo_move_to(cr, a.w * 0.75, a.h * 0.12);
        cairo_line_to(cr, a.w * 0.75, a.h * 0.37);
        outline(cr, {1, 1, 1}, 6);
    }
    if (a.fileNames && a.has("title"))
        text(cr, a.entry->name, a.w / 2, a.h - 14, 12, a.w, t.lighter(0.6), false, 0.8);
}

// table #colour style: a band across the canvas with a lit top edge; wood grain or a cloth fringe.
void table(Art& a) {
    cairo_t* cr = a.cr;
    // Measured in pixels from the top edge; nothing is painted above it, so a canvas with alpha
    // stays clear there.
    double top = a.num("top", a.h * 0.12);
    cairo_rectangle(cr, 0, top, a.w, a.h - top);
    fillShaded(cr, a.col(0), top, a.h);
    // Drops any path left over from the shading, so the highlight fills its own strip alone.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top, a.w, std::max(6.0, a.h * 0.06));
    rgb(cr, a.col(0).lighter(0.45));
    cairo_fill(cr);
    std::string style = a.word(0, "wood");
    if (style == "wood") {
        for (int i = 1; i < 6; ++i) {
            // Five lines cut the band into six equal parts: with top = 24 and a.h = 200, i = 3
            // lies at 24 + 176 * 3 / 6 = 112. Adding i to the sine's phase keeps neighbouring
            // lines from waving alike.
            double y = top + (a.h - top) * i / 6.0;
            cairo_move_to(cr, 0, y);
            for (double x = 0; x <= a.w; x += 64)
                cairo_line_to(cr, x, y + std::sin(x / 50 + i) * 3);
            outline(cr, a.col(0).darker(0.3), 2, 0.35);
        }
    } else if (style == "cloth") {
        for (double x = 0; x < a.w; x += 24) {
            // Each V ends where the next begins, 24 px on, so the strokes join into one zigzag.
            cairo_move_to(cr, x, top + 8);
            cairo_line_to(cr, x + 12, top + 22);
            cairo_line_to(cr, x + 24, top + 8);
            outline(cr, a.col(0).lighter(0.6), 3, 0.8);
        }
    } else if (style == "marble") {
        speckles(cr, a.w / 2, (top + a.h) / 2, a.w / 2, (a.h - top) / 2, 60, 3, 14, a.col(0).lighter(0.6),
                 0.4, seedOf(a.entry->name));
    }
    // a darker front edge
    cairo_rectangle(cr, 0, a.h - std::max(4.0, a.h * 0.05), a.w, a.h);
    // The strip's rectangle runs past the bottom of the canvas, where Cairo clips it.
    rgb(cr, a.col(0).darker(0.35), 0.7);
    cairo_fill(cr);
}

} // namespace

// The keys are the shape words that the generator looks up; a shape missing from the table makes
// that picture fail with an error.
void addScenePainters(PainterTable& t) {
    t["backdrop"] = backdrop;
    t["table"] = table;
}

} // namespace assets
