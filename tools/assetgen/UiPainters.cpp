// Buttons, boards, frames, cards and the other interface pictures.
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Painters.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

const Rgb kWhite{1, 1, 1};
// Text colour for connecting, whose caption lies on a nearly white panel where kWhite would not
// show.
const Rgb kInk{0.18, 0.14, 0.24};

// Strokes the path built so far and empties it, since cairo_stroke clears the path. The width,
// cap, join and colour stay set on the context until drawGlyph restores it.
void glyphStroke(cairo_t* cr, double width) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Fills the current path and clears it, so the next part of a glyph starts from an empty path.
void glyphFill(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// The shape spans x - 0.55r to x + 0.05r, so the right half stays free for the sound waves or the
// mute cross that drawGlyph adds.
void speaker(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x - r * 0.55, y - r * 0.22);
    cairo_line_to(cr, x - r * 0.3, y - r * 0.22);
    cairo_line_to(cr, x + r * 0.05, y - r * 0.5);
    cairo_line_to(cr, x + r * 0.05, y + r * 0.5);
    cairo_line_to(cr, x - r * 0.3, y + r * 0.22);
    cairo_line_to(cr, x - r * 0.55, y + r * 0.22);
    cairo_close_path(cr);
    glyphFill(cr);
}

// A round glossy disc with a white rim: the look every round button shares.
void disc(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
    // The shadow has the full radius and sits 6% lower, while the disc is 3% smaller, so a dark
    // crescent shows below. It has to be drawn first to lie underneath.
    ellipse(cr, cx, cy + r * 0.06, r, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    ellipse(cr, cx, cy, r * 0.97, r * 0.97);
    // fillShaded leaves the path in place, and the outline call after it strokes that same path.
    // Painters that draw no outline after fillShaded call cairo_new_path instead, so the old shape
    // doesn't join the next one.
    fillShaded(cr, c, cy - r, cy + r);
    outline(cr, kWhite, std::max(2.0, r * 0.09));
    // The gloss is a flat ellipse from 0.77r to 0.13r above the centre, painted last so it tints
    // both the shading and the rim.
    ellipse(cr, cx, cy - r * 0.45, r * 0.6, r * 0.32);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
}

void button(Art& a) {
    double r = std::min(a.w, a.h) / 2 - 2;
    disc(a.cr, a.w / 2, a.h / 2, r, a.col(0));
    // The glyph gets the disc's own colour, so details such as the home door or the camera lens
    // look like holes through the white shape.
    drawGlyph(a.cr, a.word(0, "star"), a.w / 2, a.h / 2, r * 0.62, a.col(0));
}

void pill(Art& a) {
    cairo_t* cr = a.cr;
    double r = a.h * 0.42;
    roundedRect(cr, 2, 3, a.w - 4, a.h - 5, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    // The body ends at a.h - 5 and the shadow at a.h - 2, which leaves 3 pixels of shadow visible
    // below.
    roundedRect(cr, 2, 1, a.w - 4, a.h - 6, r);
    fillShaded(cr, a.col(0), 0, a.h);
    outline(cr, kWhite, std::max(2.0, a.h * 0.06));
    // The width limit keeps the caption off the rounded ends: a 200 x 50 pill gives it 200 - 30 =
    // 170 pixels.
    text(cr, a.text(), a.w / 2, a.h / 2 - 2, a.h * 0.42, a.w - a.h * 0.6, kWhite);
}

void link(Art& a) {
    text(a.cr, a.text(), a.w / 2, a.h / 2 - 2, a.h * 0.5, a.w - 8, a.col(0), true);
    // The underline runs from 10% to 90% of the picture, whatever the length of the text.
    cairo_move_to(a.cr, a.w * 0.1, a.h * 0.82);
    cairo_line_to(a.cr, a.w * 0.9, a.h * 0.82);
    outline(a.cr, a.col(0), 2);
}

void glow(Art& a) {
    roundedRect(a.cr, 1, 1, a.w - 2, a.h - 2, a.h / 2);
    rgb(a.cr, a.col(0), 0.45);
    cairo_fill(a.cr);
    text(a.cr, a.text(), a.w / 2, a.h / 2 - 2, a.h * 0.5, a.w - 8, kWhite, true);
}

void card(Art& a) {
    cairo_t* cr = a.cr;
    double m = a.w * 0.04;
    // The shadow is the card's own shape moved down by 0.3 of the margin: on a 250 pixel wide card
    // m is 10 and the shift is 3.
    roundedRect(cr, m, m * 1.3, a.w - 2 * m, a.h - 2 * m, a.w * 0.08);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    roundedRect(cr, m, m, a.w - 2 * m, a.h - 2 * m, a.w * 0.08);
    fillShaded(cr, a.col(0), 0, a.h);
    outline(cr, kWhite, a.w * 0.025);
    // a round window with the level's subject
    double cx = a.w / 2, cy = a.h * 0.44, r = a.w * 0.3;
    ellipse(cr, cx, cy, r, r);
    fillOutline(cr, a.col(0).lighter(0.75), kWhite, a.w * 0.02);
    drawSubject(cr, a.word(0, "star"), cx, cy, r * 1.5, a.col(1));
    // A missing n counts as 0, and then no number badge is drawn. The cast below drops any
    // fraction, so 3.7 shows as 3.
    double n = a.num("n", 0);
    if (n > 0) {
        ellipse(cr, a.w * 0.18, a.h * 0.16, a.w * 0.1, a.w * 0.1);
        fillOutline(cr, a.col(3), kWhite, 4);
        text(cr, std::to_string(static_cast<int>(n)), a.w * 0.18, a.h * 0.16, a.w * 0.1, a.w * 0.16, kWhite);
    }
    std::string title;
    // Word 0 picks the subject, so the title starts at word 1, and a space goes before each word
    // but the first: "cat Big Day" gives "Big Day". With one word or none the loop does not run
    // and the title stays empty.
    for (size_t i = 1; i < a.words.size(); ++i)
        title += (i > 1 ? " " : "") + a.words[i];
    text(cr, title, a.w / 2, a.h * 0.85, a.h * 0.09, a.w * 0.8, kWhite);
}

void tab(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 3, 4, a.w - 6, a.h - 6, std::min(a.w, a.h) * 0.22);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    roundedRect(cr, 3, 2, a.w - 6, a.h - 7, std::min(a.w, a.h) * 0.22);
    fillShaded(cr, a.col(0), 0, a.h);
    outline(cr, kWhite, 3);
    bool caption = a.words.size() > 1;
    // A caption shrinks the icon area to make room. At 100 x 100 it is 62 high, so the icon is
    // centred at 35 with size 55.8 and ends near 63, above the caption centred at 80. Without a
    // caption the area is 80 and the centre 44.
    double iconH = caption ? a.h * 0.62 : a.h * 0.8;
    drawSubject(cr, a.word(0, "star"), a.w / 2, 4 + iconH / 2, std::min(a.w * 0.7, iconH * 0.9), a.col(1));
    if (caption) {
        std::string t;
        for (size_t i = 1; i < a.words.size(); ++i)
            t += (i > 1 ? " " : "") + a.words[i];
        text(cr, t, a.w / 2, a.h * 0.8, a.h * 0.14, a.w - 16, kWhite);
    }
}

void board(Art& a) {
    cairo_t* cr = a.cr;
    double r = std::min(a.w, a.h) * 0.08;
    roundedRect(cr, 4, 8, a.w - 8, a.h - 10, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    roundedRect(cr, 4, 4, a.w - 8, a.h - 10, r);
    fillShaded(cr, a.col(0).lighter(0.75), 0, a.h);
    outline(cr, a.col(0), std::max(4.0, a.w * 0.012));
    // The title bar is 16% of the height, kept within 30 to 70 pixels: 300 gives 48, 600 would
    // give 96 and is cut to 70, and 100 would give 16 and is raised to 30.
    double bar = std::clamp(a.h * 0.16, 30.0, 70.0);
    roundedRect(cr, a.w * 0.15, 12, a.w * 0.7, bar, bar / 2);
    fillShaded(cr, a.col(0).darker(0.2), 12, 12 + bar);
    text(cr, a.text(), a.w / 2, 12 + bar / 2, bar * 0.55, a.w * 0.64, kWhite);
}

// A frame with a transparent window; window=x,y,w,h in pixels from the top left (default: inset 8%).
void frame(Art& a) {
    cairo_t* cr = a.cr;
    double wx = a.w * 0.08, wy = a.h * 0.08, ww = a.w * 0.84, wh = a.h * 0.84;
    auto it = a.params.find("window");
    // sscanf stores values from left to right and stops at the first that does not parse, so a
    // short list keeps the defaults for the rest: "40,60" moves the window but leaves ww and wh at
    // 84%.
    if (it != a.params.end()) std::sscanf(it->second.c_str(), "%lf,%lf,%lf,%lf", &wx, &wy, &ww, &wh);
    // Both rectangles go into one path. With the even-odd rule the area inside both counts as
    // outside, so the fill leaves the window transparent. This relies on roundedRect adding to the
    // path rather than starting a new one.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, 0, 0, a.w, a.h, std::min(a.w, a.h) * 0.05);
    roundedRect(cr, wx, wy, ww, wh, std::min(ww, wh) * 0.04);
    fillShaded(cr, a.col(0), 0, a.h);
    // The double path must go before the edges are outlined one by one, and the fill rule goes
    // back to cairo's default for the shapes that follow.
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRect(cr, wx, wy, ww, wh, std::min(ww, wh) * 0.04);
    outline(cr, a.col(1), std::max(3.0, a.w * 0.008));
    roundedRect(cr, 2, 2, a.w - 4, a.h - 4, std::min(a.w, a.h) * 0.05);
    outline(cr, a.col(1), std::max(3.0, a.w * 0.008));
    // corner ornaments
    double s = std::min(wx, wy) * 0.8;
    if (s > 8)
        for (auto [x, y] : {std::pair{wx / 2, wy / 2},
                            {a.w - wx / 2, wy / 2},
                            {wx / 2, a.h - wy / 2},
                            {a.w - wx / 2, a.h - wy / 2}}) {
            star(cr, x, y, s * 0.5, s * 0.22, 5);
            rgb(cr, a.col(2));
            cairo_fill(cr);
        }
    // The title is centred in the top margin and sized from wy, so a thin margin gives small text.
    if (!a.words.empty()) text(cr, a.text(), a.w / 2, wy / 2, wy * 0.45, a.w * 0.6, kWhite);
}

void strip(Art& a) {
    cairo_t* cr = a.cr;
    cairo_rectangle(cr, 0, 0, a.w, a.h);
    fillShaded(cr, a.col(0), 0, a.h);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, a.w, 5);
    rgb(cr, a.col(2));
    cairo_fill(cr);
    // The stars keep a fixed 60 pixel spacing and their number follows the width: 200 pixels gives
    // stars at 20, 80 and 140.
    for (double x = 20; x < a.w; x += 60) {
        star(cr, x, a.h * 0.55, 7, 3, 4);
        rgb(cr, a.col(2), 0.5);
        cairo_fill(cr);
    }
}

void tray(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 4, 4, a.w - 8, a.h - 8, 26);
    rgb(cr, a.col(0).lighter(0.7), 0.92);
    // The path is kept so that the outline can follow the same edge.
    cairo_fill_preserve(cr);
    outline(cr, a.col(0), 6);
    // The inner panel leaves 50 pixels free above and below for the two ovals, which sit in the
    // middle of those bands. The tray must therefore be more than 100 pixels high.
    roundedRect(cr, 14, 50, a.w - 28, a.h - 100, 16);
    rgb(cr, kWhite, 0.55);
    cairo_fill(cr);
    for (double y : {25.0, a.h - 25}) {
        ellipse(cr, a.w / 2, y, 30, 10);
        rgb(cr, a.col(0));
        cairo_fill(cr);
    }
}

void thumb(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 3, 3, a.w - 6, a.h - 6, std::min(a.w, a.h) * 0.14);
    fillShaded(cr, a.col(0).lighter(0.8), 0, a.h);
    outline(cr, a.col(0), 3);
    double size = std::min(a.w, a.h) * 0.72;
    drawSubject(cr, a.word(0, "star"), a.w / 2, a.h / 2, size, a.col(1));
    double n = a.num("n", 0);
    // The number goes in the top right corner, and only when n is positive, as on a card.
    if (n > 0) text(cr, std::to_string(static_cast<int>(n)), a.w - 16, 16, 14, 26, a.col(0));
}

void logo(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, a.w * 0.05, a.h * 0.12, a.w * 0.9, a.h * 0.76, a.h * 0.3);
    fillShaded(cr, a.col(0), a.h * 0.12, a.h * 0.88);
    outline(cr, a.col(2), a.h * 0.04);
    for (int i = 0; i < 7; ++i) {
        // The seven stars run along the plate's top edge from 0.12 to 0.12 + 6 * 0.127 = 0.882 of
        // the width, which is almost symmetrical.
        double x = a.w * (0.12 + i * 0.127);
        star(cr, x, a.h * 0.12, a.h * 0.05, a.h * 0.02, 5);
        rgb(cr, a.col(2));
        cairo_fill(cr);
    }
    std::string t = a.text();
    // The first slash splits the text into a large title and a smaller second line: "Big/Game"
    // puts "Big" above "Game". Any later slash stays in the second line.
    auto slash = t.find('/');
    if (slash == std::string::npos) {
        text(cr, t, a.w / 2, a.h / 2, a.h * 0.3, a.w * 0.8, kWhite);
    } else {
        text(cr, t.substr(0, slash), a.w / 2, a.h * 0.4, a.h * 0.26, a.w * 0.8, kWhite);
        text(cr, t.substr(slash + 1), a.w / 2, a.h * 0.68, a.h * 0.14, a.w * 0.7, a.col(2));
    }
}

void rays(Art& a) {
    cairo_t* cr = a.cr;
    double cx = a.w / 2, cy = a.h / 2, r = std::min(a.w, a.h) / 2;
    // One gradient serves all the rays, fading from 80% opacity at the centre to nothing at radius
    // r, so the arcs at the outer ends leave no visible edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    Rgb c = a.col(0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    int n = static_cast<int>(a.num("rays", 16));
    for (int i = 0; i < n; ++i) {
        // Each ray fills 35% of its share of the circle: with 16 rays the share is 22.5 degrees
        // and the ray about 7.9. With a count of zero or less the loop never runs, so there is no
        // division by zero and the fill below has nothing to paint.
        double a0 = i * 2 * M_PI / n, a1 = a0 + M_PI / n * 0.7;
        cairo_move_to(cr, cx, cy);
        // With a current point set, cairo_arc first draws a line to the start of the arc, which
        // forms one side of the wedge. Closing the path forms the other.
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases just the one taken at
    // creation.
    cairo_pattern_destroy(p);
}

void spinner(Art& a) {
    cairo_t* cr = a.cr;
    double cx = a.w / 2, cy = a.h / 2, r = std::min(a.w, a.h) * 0.4;
    for (int i = 0; i < 12; ++i) {
        double ang = i * M_PI / 6;
        ellipse(cr, cx + std::cos(ang) * r, cy + std::sin(ang) * r, r * 0.16, r * 0.16);
        // Opacity climbs from 0.2 at the first dot to 1.0 at the twelfth. As y points down, the
        // dots grow stronger clockwise, starting from the right.
        rgb(cr, a.col(0), 0.2 + 0.8 * i / 11.0);
        cairo_fill(cr);
    }
}

void poster(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 6, 6, a.w - 12, a.h - 12, 30);
    fillShaded(cr, a.col(0), 0, a.h);
    outline(cr, kWhite, 8);
    double r = std::min(a.w, a.h) * 0.22;
    ellipse(cr, a.w / 2, a.h * 0.42, r, r);
    rgb(cr, kWhite, 0.3);
    cairo_fill(cr);
    drawSubject(cr, "star", a.w / 2, a.h * 0.42, r * 1.4, a.col(2));
    text(cr, a.text(), a.w / 2, a.h * 0.78, std::min(a.w, a.h) * 0.08, a.w * 0.8, kWhite);
}

void tile(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 3, 3, a.w - 6, a.h - 6, 18);
    fillShaded(cr, a.col(0).lighter(0.7), 0, a.h);
    outline(cr, a.col(0), 4);
    // the icon slot, centred at (59, 61.5) as the list places the icon
    roundedRect(cr, 59 - 50, a.h - 61.5 - 50, 100, 100, 16);
    rgb(cr, kWhite, 0.8);
    cairo_fill(cr);
    // The bar starts right of the slot, which ends at 109, and stops 24 pixels before the right
    // edge.
    roundedRect(cr, 116, a.h * 0.62, a.w - 140, 14, 7);
    rgb(cr, a.col(0), 0.35);
    cairo_fill(cr);
}

void icon(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 2, 2, a.w - 4, a.h - 4, a.w * 0.2);
    fillShaded(cr, a.col(0), 0, a.h);
    // No outline follows here, so the background path is dropped before the subject is drawn.
    cairo_new_path(cr);
    drawSubject(cr, a.word(0, "star"), a.w / 2, a.h / 2, a.w * 0.6, kWhite);
}

void banner(Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 2, 2, a.w - 4, a.h - 4, 14);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, a.w, 0);
    Rgb c0 = a.col(0), c1 = a.col(2);
    cairo_pattern_add_color_stop_rgb(p, 0, c0.r, c0.g, c0.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c1.r, c1.g, c1.b);
    cairo_set_source(cr, p);
    // The fill keeps the path for the white outline, and the pattern can be released in between
    // because the context still refers to it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, kWhite, 3);
    roundedRect(cr, 10, 10, a.h - 20, a.h - 20, 10);
    rgb(cr, kWhite, 0.85);
    cairo_fill(cr);
    // The star is centred in the white square: for a height of 100 that is 10 + 40 = 50 from the
    // left. It takes the gradient's left colour.
    drawSubject(cr, "star", 10 + (a.h - 20) / 2, a.h / 2, a.h * 0.5, c0);
    text(cr, a.text(), a.w * 0.5, a.h / 2, a.h * 0.36, a.w * 0.55, kWhite);
}

void badge(Art& a) {
    cairo_t* cr = a.cr;
    double r = std::min(a.w, a.h) / 2 - 1;
    ellipse(cr, a.w / 2, a.h / 2, r, r);
    // The rim never gets thinner than 2 pixels, so it stays visible on small badges.
    fillOutline(cr, a.col(0), kWhite, std::max(2.0, r * 0.12));
    drawGlyph(cr, "video", a.w / 2, a.h / 2, r * 0.6, a.col(0));
}

void fill(Art& a) {
    cairo_rectangle(a.cr, 0, 0, a.w, a.h);
    rgb(a.cr, a.col(0));
    cairo_fill(a.cr);
}

void connecting(Art& a) {
    cairo_t* cr = a.cr;
    cairo_rectangle(cr, 0, 0, a.w, a.h);
    // The backdrop is slightly see-through, so whatever lies behind the picture shows faintly.
    rgb(cr, a.col(0), 0.85);
    cairo_fill(cr);
    roundedRect(cr, a.w * 0.2, a.h * 0.42, a.w * 0.6, a.h * 0.16, 30);
    rgb(cr, kWhite, 0.9);
    cairo_fill(cr);
    text(cr, a.text(), a.w / 2, a.h * 0.53, 34, a.w * 0.5, kInk);
}

void bar(Art& a) {
    // The radius is half the inner height, (a.h - 2) / 2, which makes the ends full half circles.
    roundedRect(a.cr, 1, 1, a.w - 2, a.h - 2, a.h / 2 - 1);
    fillOutline(a.cr, a.col(0).lighter(0.7), a.col(0), 3);
}

void barFill(Art& a) {
    // Unlike bar, this covers the whole picture with no margin or outline.
    roundedRect(a.cr, 0, 0, a.w, a.h, a.h / 2);
    fillShaded(a.cr, a.col(0), 0, a.h);
    cairo_new_path(a.cr);
}

// Hit boxes the game never shows: a faint square with a dashed edge, so a stray one is easy to spot.
void box(Art& a) {
    cairo_t* cr = a.cr;
    cairo_rectangle(cr, 1, 1, a.w - 2, a.h - 2);
    rgb(cr, a.col(0), 0.18);
    cairo_fill_preserve(cr);
    double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    outline(cr, a.col(0), 2, 0.6);
    // The dash pattern belongs to the context, and paintPicture may still draw a name tag on it
    // after this painter, so solid lines are put back.
    cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace

// Draws the glyph named g in white around (x, y), with r as roughly half its size. c should be the
// colour behind the glyph, as home and camera use it for their cut-outs. Save and restore cover
// the colour and line settings but not the path, so each branch has to end by using its path up.
void drawGlyph(cairo_t* cr, const std::string& g, double x, double y, double r, const Rgb& c) {
    cairo_save(cr);
    double lw = r * 0.22;
    if (g == "menu") {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, x - r * 0.6, y + i * r * 0.45);
            cairo_line_to(cr, x + r * 0.6, y + i * r * 0.45);
        }
        glyphStroke(cr, lw);
    } else if (g == "sound" || g == "mute") {
        speaker(cr, x - r * 0.15, y, r);
        if (g == "sound") {
            for (int i = 1; i <= 2; ++i) {
                // Without a new sub-path, cairo_arc would join the end of the first wave to the
                // start of the second with a straight line. The radii come out at 0.63r and 0.91r.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, r * (0.35 + 0.28 * i), -0.7, 0.7);
            }
            glyphStroke(cr, lw * 0.7);
        } else {
            cairo_move_to(cr, x + r * 0.25, y - r * 0.3);
            cairo_line_to(cr, x + r * 0.85, y + r * 0.3);
            cairo_move_to(cr, x + r * 0.85, y - r * 0.3);
            cairo_line_to(cr, x + r * 0.25, y + r * 0.3);
            glyphStroke(cr, lw * 0.8);
        }
    } else if (g == "home") {
        cairo_move_to(cr, x - r * 0.8, y - r * 0.05);
        cairo_line_to(cr, x, y - r * 0.8);
        cairo_line_to(cr, x + r * 0.8, y - r * 0.05);
        glyphStroke(cr, lw);
        cairo_rectangle(cr, x - r * 0.5, y - r * 0.1, r, r * 0.8);
        glyphFill(cr);
        // The door is painted over the filled house in the background colour, so it must come
        // after it.
        cairo_rectangle(cr, x - r * 0.14, y + r * 0.25, r * 0.28, r * 0.45);
        rgb(cr, c);
        cairo_fill(cr);
    } else if (g == "more") {
        for (int i = 0; i < 4; ++i) {
            // i % 2 gives the column and i / 2 the row, so i = 3 is the bottom right square. The
            // 0.78r step leaves a gap of 0.16r between squares 0.62r wide.
            roundedRect(cr, x - r * 0.7 + (i % 2) * r * 0.78, y - r * 0.7 + (i / 2) * r * 0.78, r * 0.62,
                        r * 0.62, r * 0.15);
        }
        glyphFill(cr);
    } else if (g == "next" || g == "play") {
        cairo_move_to(cr, x - r * 0.45, y - r * 0.7);
        cairo_line_to(cr, x + r * 0.75, y);
        cairo_line_to(cr, x - r * 0.45, y + r * 0.7);
        cairo_close_path(cr);
        glyphFill(cr);
        if (g == "next") {
            // The bar begins at 0.6r, a little before the triangle's tip at 0.75r, so the two
            // merge into one shape.
            cairo_rectangle(cr, x + r * 0.6, y - r * 0.65, r * 0.22, r * 1.3);
            glyphFill(cr);
        }
    } else if (g == "pause") {
        cairo_rectangle(cr, x - r * 0.55, y - r * 0.7, r * 0.38, r * 1.4);
        cairo_rectangle(cr, x + r * 0.17, y - r * 0.7, r * 0.38, r * 1.4);
        glyphFill(cr);
    } else if (g == "camera") {
        roundedRect(cr, x - r * 0.85, y - r * 0.45, r * 1.7, r * 1.1, r * 0.2);
        cairo_rectangle(cr, x - r * 0.35, y - r * 0.65, r * 0.7, r * 0.25);
        glyphFill(cr);
        // The lens is a disc in the background colour with a smaller white one on top, which
        // leaves a ring.
        ellipse(cr, x, y + r * 0.1, r * 0.38, r * 0.38);
        rgb(cr, c);
        cairo_fill(cr);
        ellipse(cr, x, y + r * 0.1, r * 0.2, r * 0.2);
        glyphFill(cr);
    } else if (g == "share") {
        double pts[3][2] = {{x + r * 0.55, y - r * 0.6}, {x - r * 0.55, y}, {x + r * 0.55, y + r * 0.6}};
        cairo_move_to(cr, pts[0][0], pts[0][1]);
        cairo_line_to(cr, pts[1][0], pts[1][1]);
        cairo_line_to(cr, pts[2][0], pts[2][1]);
        // The lines are stroked first, so the dots added below cover their ends and bends.
        glyphStroke(cr, lw * 0.7);
        for (auto& p : pts)
            ellipse(cr, p[0], p[1], r * 0.26, r * 0.26);
        glyphFill(cr);
    } else if (g == "info") {
        ellipse(cr, x, y - r * 0.55, r * 0.16, r * 0.16);
        glyphFill(cr);
        cairo_move_to(cr, x, y - r * 0.2);
        cairo_line_to(cr, x, y + r * 0.7);
        glyphStroke(cr, lw * 1.2);
    } else if (g == "rate" || g == "star") {
        star(cr, x, y + r * 0.05, r * 0.85, r * 0.38, 5);
        glyphFill(cr);
    } else if (g == "yes" || g == "ok") {
        cairo_move_to(cr, x - r * 0.6, y);
        cairo_line_to(cr, x - r * 0.15, y + r * 0.5);
        cairo_line_to(cr, x + r * 0.65, y - r * 0.5);
        glyphStroke(cr, lw * 1.2);
    } else if (g == "no" || g == "close") {
        cairo_move_to(cr, x - r * 0.5, y - r * 0.5);
        cairo_line_to(cr, x + r * 0.5, y + r * 0.5);
        cairo_move_to(cr, x + r * 0.5, y - r * 0.5);
        cairo_line_to(cr, x - r * 0.5, y + r * 0.5);
        glyphStroke(cr, lw * 1.2);
    } else if (g == "video") {
        roundedRect(cr, x - r * 0.8, y - r * 0.5, r * 1.1, r, r * 0.2);
        glyphFill(cr);
        cairo_move_to(cr, x + r * 0.35, y);
        cairo_line_to(cr, x + r * 0.85, y - r * 0.45);
        cairo_line_to(cr, x + r * 0.85, y + r * 0.45);
        cairo_close_path(cr);
        glyphFill(cr);
    } else if (g == "heart") {
        heart(cr, x, y + r * 0.1, r * 1.3);
        glyphFill(cr);
    } else {
        // a letter or short word: "f", "t", "Go"
        std::string s = g.rfind("text:", 0) == 0 ? g.substr(5) : g;
        // An unknown name is no error: it is drawn as text. The "text:" prefix, removed above,
        // lets a glyph's name be written out, so "text:ok" prints the letters while "ok" draws the
        // tick.
        text(cr, s, x, y, r * 1.2, r * 1.7, kWhite);
    }
    cairo_restore(cr);
}

// Links the shape names used in manifest looks to the painters above. paintPicture looks a shape
// up by exactly this key and reports an error if it is absent, so a new painter needs a line here.
// Keys are case-sensitive: barFill is found as "barfill".
void addUiPainters(PainterTable& t) {
    t["button"] = button;
    t["pill"] = pill;
    t["link"] = link;
    t["glow"] = glow;
    t["card"] = card;
    t["tab"] = tab;
    t["board"] = board;
    t["frame"] = frame;
    t["strip"] = strip;
    t["tray"] = tray;
    t["thumb"] = thumb;
    t["logo"] = logo;
    t["rays"] = rays;
    t["spinner"] = spinner;
    t["poster"] = poster;
    t["tile"] = tile;
    t["icon"] = icon;
    t["banner"] = banner;
    t["badge"] = badge;
    t["fill"] = fill;
    t["connecting"] = connecting;
    t["bar"] = bar;
    t["barfill"] = barFill;
    t["box"] = box;
}

} // namespace assets
