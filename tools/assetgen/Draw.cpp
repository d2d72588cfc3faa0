/*
 * Provides the parsing of a manifest look and the basic drawing tools that painters share. The
 * shape functions only add to the current path; a fill or stroke function then puts it on the
 * canvas. Fills that are meant to be outlined keep the path, and the outline consumes it, so
 * shading comes first and the outline last. Text and name tags measure the string before drawing
 * and give up when it would become too small to read.
 */
#include "tools/assetgen/Draw.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace assets {

Rgb parseHex(const std::string& hex) {
    // Text that is not "#" plus six characters gives mid grey. "#ff8000" splits into 255, 128 and
    // 0, so about 1, 0.5 and 0.
    unsigned v = 0x808080;
    if (hex.size() == 7 && hex[0] == '#') v = static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16));
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

Rgb Art::col(size_t i) const {
    if (i < colours.size()) return colours[i];
    // A look with no colours starts from a fixed base. Since index 0 then also reaches the default
    // case, col(0) gives that base mixed half with yellow: 0.8, 0.675, 0.5.
    Rgb base = colours.empty() ? Rgb{0.6, 0.5, 0.7} : colours[0];
    switch (i) {
    case 1:
        return base.darker(0.35);
    case 2:
        return base.lighter(0.6);
    default:
        return base.mix({1, 0.85, 0.3}, 0.5);
    }
}

std::string Art::word(size_t i, const std::string& fallback) const {
    return i < words.size() ? words[i] : fallback;
}

bool Art::has(const std::string& w) const {
    for (const auto& x : words)
        if (x == w) return true;
    return false;
}

double Art::num(const std::string& key, double fallback) const {
    auto it = params.find(key);
    // The fallback covers a missing key; a value that is present but not numeric reads as 0.
    return it == params.end() ? fallback : std::atof(it->second.c_str());
}

std::string Art::text() const {
    std::string out;
    for (const auto& x : words)
        out += (out.empty() ? "" : " ") + x;
    return out;
}

Art parseLook(const Entry& e) {
    Art a;
    // Only the address is kept, so the entry must outlive the returned Art.
    a.entry = &e;
    a.w = e.width;
    a.h = e.height;
    std::istringstream in(e.look);
    in >> a.shape;
    std::string tok;
    while (in >> tok) {
        // The order of the tests decides what a token is: colour, "notag", key=value, then free
        // word. A token that starts with "=" has no key and counts as a word, and a repeated key
        // keeps its last value.
        if (tok.size() == 7 && tok[0] == '#') {
            a.colours.push_back(parseHex(tok));
        } else if (tok == "notag") {
            a.notag = true;
        } else if (auto eq = tok.find('='); eq != std::string::npos && eq > 0) {
            a.params[tok.substr(0, eq)] = tok.substr(eq + 1);
        } else {
            a.words.push_back(tok);
        }
    }
    return a;
}

void rgb(cairo_t* cr, const Rgb& c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limiting the radius to half the shorter side lets callers pass a large value to get fully
    // round ends.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Scaling by zero would put the context into a lasting error state, so flat ellipses add
    // nothing.
    if (rx <= 0 || ry <= 0) return;
    // The path is not part of the saved state, so the circle survives the restore as an ellipse.
    // Restoring the scale before any stroke keeps the line width even.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2) ? inner : outer;
        // Outer and inner corners alternate, starting with a tip that points straight up when turn
        // is 0. Five points give ten corners, 36 degrees apart.
        double a = -M_PI / 2 + turn + i * M_PI / points;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
    cairo_close_path(cr);
}

// The gradient runs between two canvas heights, not the shape's own bounds, so callers pass the
// heights they want shaded. The path is kept for a following outline.
void fillShaded(cairo_t* cr, const Rgb& c, double top, double bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    Rgb a = c.lighter(0.3), b = c.darker(0.12);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void fillOutline(cairo_t* cr, const Rgb& fill, const Rgb& line, double width, double alpha) {
    rgb(cr, fill, alpha);
    cairo_fill_preserve(cr);
    outline(cr, line, width, alpha);
}

// Stroking clears the path, so the next shape starts fresh.
void outline(cairo_t* cr, const Rgb& line, double width, double alpha) {
    rgb(cr, line, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, double maxWidth, const Rgb& c,
          bool bold, double alpha) {
    if (s.empty() || size < 4) return;
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // Text that is too wide is shrunk in proportion and measured again, since the centring below
    // depends on the new extents.
    if (ext.width > maxWidth && maxWidth > 0) {
        size *= maxWidth / ext.width;
        if (size < 4) {
            cairo_restore(cr);
            return;
        }
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, s.c_str(), &ext);
    }
    // The bearings are the distance from the pen position to the inked box; removing them centres
    // the visible letters.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    rgb(cr, c, alpha);
    cairo_show_text(cr, s.c_str());
    cairo_restore(cr);
}

void nameTag(Art& a) {
    std::string s = a.entry->name;
    if (s.size() > 4 && s.compare(s.size() - 4, 4, ".png") == 0) s.resize(s.size() - 4);
    // The size is 9% of the shorter side, held between 7 and 13: 100 gives 9, while 200 would give
    // 18 and is cut to 13.
    double size = std::clamp(std::min(a.w, a.h) * 0.09, 7.0, 13.0);
    if (a.w < 46 || a.h < 22) return;
    cairo_t* cr = a.cr;
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    if (ext.width > a.w - 4) {
        size *= (a.w - 4) / ext.width;
        if (size < 6) {
            cairo_restore(cr);
            return;
        }
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, s.c_str(), &ext);
    }
    double tw = ext.width + 6, th = size + 4;
    double x = (a.w - tw) / 2, y = a.h - th - 1;
    // layers that share a tall canvas would print their names on one spot: give each its own line
    if (a.h > 300) y -= (seedOf(s) % 8) * (th + 2);
    roundedRect(cr, x, y, tw, th, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    cairo_move_to(cr, x + 3 - ext.x_bearing, y + th / 2 - ext.height / 2 - ext.y_bearing);
    cairo_set_source_rgba(cr, 0.15, 0.12, 0.2, 0.9);
    cairo_show_text(cr, s.c_str());
    cairo_restore(cr);
}

// FNV-1a hash: unsigned overflow wraps by definition, so a name gives the same value on each run.
unsigned seedOf(const std::string& s) {
    unsigned h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

void speckles(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double rmin, double rmax,
              const Rgb& c, double alpha, unsigned seed) {
    // The xorshift generator below would stay at zero forever if it started there.
    unsigned s = seed ? seed : 1;
    auto next = [&s] {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s % 10000) / 10000.0;
    };
    for (int i = 0; i < count; ++i) {
        // The square root spreads the dots evenly over the area; a plain random radius would crowd
        // them near the centre.
        double ang = next() * 2 * M_PI, rad = std::sqrt(next());
        double x = cx + std::cos(ang) * rad * rx, y = cy + std::sin(ang) * rad * ry;
        double r = rmin + (rmax - rmin) * next();
        ellipse(cr, x, y, r, r * (0.7 + 0.3 * next()));
        rgb(cr, c, alpha * (0.6 + 0.4 * next()));
        cairo_fill(cr);
    }
}

} // namespace assets
