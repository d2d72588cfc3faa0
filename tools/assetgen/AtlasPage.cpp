/*
 * Turns the text of a texture atlas into a list of regions and then paints a stand-alone picture
 * for each of them on one page. The parser fills in a region when its indented properties follow
 * its name, so the line order of the atlas text matters. The painter takes that list, clips and
 * moves the context to each region in turn, and picks the drawing by the region's name.
 */
#include "tools/assetgen/AtlasPage.h"
#include "tools/assetgen/Draw.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace assets {

std::vector<AtlasRegion> parseAtlasRegions(const std::string& atlasText) {
    std::vector<AtlasRegion> out;
    std::istringstream in(atlasText);
    std::string line;
    bool inPage = false;
    // A blank line ends a page, so the next bare line is taken as a picture name and not as a
    // region. Page settings such as "size: 256,256" are not indented and have a colon, so they
    // fall through to the skip below.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) {
            inPage = false;
            continue;
        }
        bool indented = line[0] == ' ' || line[0] == '\t';
        auto colon = line.find(':');
        if (!indented && colon == std::string::npos) {
            if (!inPage) {
                inPage = true; // the page's picture name
                continue;
            }
            out.push_back({line});
            continue;
        }
        // Properties belong to the region pushed last; anything before the first region has no
        // owner and is dropped.
        if (out.empty() || !indented) continue;
        std::string key = line.substr(line.find_first_not_of(" \t"), colon - line.find_first_not_of(" \t"));
        std::string value = line.substr(colon + 1);
        AtlasRegion& r = out.back();
        if (key == "xy")
            std::sscanf(value.c_str(), " %d , %d", &r.x, &r.y);
        else if (key == "size")
            std::sscanf(value.c_str(), " %d , %d", &r.w, &r.h);
        else if (key == "rotate")
            r.rotate = value.find("true") != std::string::npos;
    }
    return out;
}

namespace {

void clockPart(cairo_t* cr, const std::string& name, double w, double h) {
    const Rgb red{0.9, 0.3, 0.35}, dark{0.2, 0.15, 0.2}, gold{0.95, 0.75, 0.2};
    if (name == "clock_body") {
        // The face is kept small enough to leave room for the legs: at 200 x 200 the radius is 180
        // / 2 - 4 = 86, so the face ends at y 176 while the feet reach 197.
        double r = std::min(w, h * 0.9) / 2 - 4, cx = w / 2, cy = r + 4;
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cx + side * r * 0.5, cy + r * 0.8);
            cairo_line_to(cr, cx + side * r * 0.75, h - 3);
            outline(cr, dark, 8);
        }
        ellipse(cr, cx, cy, r, r);
        fillOutline(cr, red, red.darker(0.4), 5);
        ellipse(cr, cx, cy, r * 0.82, r * 0.82);
        fillOutline(cr, {1, 0.98, 0.94}, red.darker(0.4), 3);
        // Twelve ticks, 30 degrees apart; those at i = 0, 3, 6 and 9 start further in and are
        // twice as thick.
        for (int i = 0; i < 12; ++i) {
            double ang = i * M_PI / 6;
            double r0 = r * (i % 3 ? 0.7 : 0.62);
            cairo_move_to(cr, cx + std::cos(ang) * r0, cy + std::sin(ang) * r0);
            cairo_line_to(cr, cx + std::cos(ang) * r * 0.76, cy + std::sin(ang) * r * 0.76);
            outline(cr, dark, i % 3 ? 3 : 6);
        }
        ellipse(cr, cx, cy, 8, 8);
        rgb(cr, dark);
        cairo_fill(cr);
    } else if (name == "clock_bell") {
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2, h * 0.95, std::min(w / 2, h * 0.9) - 2, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOutline(cr, gold, gold.darker(0.45), 3);
    } else if (name == "clock_hour" || name == "clock_minute") {
        roundedRect(cr, 1, 1, w - 2, h - 2, w / 2 - 1);
        rgb(cr, name == "clock_hour" ? dark : red.darker(0.2));
        cairo_fill(cr);
    } else {
        cairo_rectangle(cr, 1, 1, w - 2, h - 2);
        outline(cr, red, 2);
    }
}

} // namespace

void paintAtlasPage(Art& a, const std::vector<AtlasRegion>& regions) {
    for (const AtlasRegion& r : regions) {
        cairo_save(a.cr);
        cairo_rectangle(a.cr, r.x, r.y, r.rotate ? r.h : r.w, r.rotate ? r.w : r.h);
        // The clip keeps strokes out of neighbouring regions, and the restore below lifts it
        // before the next one.
        cairo_clip(a.cr);
        cairo_translate(a.cr, r.x, r.y);
        clockPart(a.cr, r.name, r.w, r.h);
        cairo_restore(a.cr);
    }
}

} // namespace assets
