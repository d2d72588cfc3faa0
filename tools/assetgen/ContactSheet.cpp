/*
 * Loads finished PNG files from a folder and combines them into one picture for viewing, either as
 * a labelled grid or as a scene with given positions. Both functions carry on when a picture
 * cannot be read, collect its name, and still write the output. A failed write is reported ahead
 * of unreadable inputs, so an error text does not by itself mean that no picture was produced.
 */
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Draw.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace assets {

std::string writeContactSheet(const std::string& outPng, const std::string& dir,
                              const std::vector<std::string>& names, int cell) {
    // The grid is as near to square as possible: 7 names give 3 columns and 3 rows, 10 give 4 and
    // 3. At least one column is kept so that an empty list does not divide by zero below.
    int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(names.size() * 1.0))));
    int rows = static_cast<int>((names.size() + cols - 1) / cols);
    int label = 18;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, rows * (cell + label));
    cairo_t* cr = cairo_create(sheet);
    // a checkerboard shows which parts of a picture are transparent
    for (int y = 0; y < rows * (cell + label); y += 16)
        for (int x = 0; x < cols * cell; x += 16) {
            double g = ((x / 16 + y / 16) % 2) ? 0.82 : 0.92;
            cairo_set_source_rgb(cr, g, g, g);
            cairo_rectangle(cr, x, y, 16, 16);
            cairo_fill(cr);
        }
    std::string missing;
    for (size_t i = 0; i < names.size(); ++i) {
        double x0 = (i % cols) * cell, y0 = (i / cols) * (cell + label);
        cairo_surface_t* pic = cairo_image_surface_create_from_png((dir + "/" + names[i]).c_str());
        // Cairo returns a surface object even on failure, so the status tells the outcome and the
        // surface is destroyed in both cases.
        if (cairo_surface_status(pic) != CAIRO_STATUS_SUCCESS) {
            missing += names[i] + " ";
        } else {
            double w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
            // The smaller ratio keeps the proportions and leaves at least 4 units free on each
            // side. Small pictures are enlarged.
            double s = std::min((cell - 8) / w, (cell - 8) / h);
            cairo_save(cr);
            cairo_translate(cr, x0 + (cell - w * s) / 2, y0 + (cell - h * s) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(pic);
        text(cr, names[i], x0 + cell / 2.0, y0 + cell + label / 2.0, 11, cell - 6, {0.1, 0.1, 0.15}, false);
    }
    cairo_surface_flush(sheet);
    bool ok = cairo_surface_write_to_png(sheet, outPng.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(sheet);
    if (!ok) return "cannot write " + outPng;
    return missing.empty() ? "" : "cannot read " + missing;
}

std::string writeComposition(const std::string& outPng, int w, int h, const std::string& dir,
                             const std::vector<std::string>& items) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    std::string missing;
    for (const std::string& item : items) {
        std::string name = item.substr(0, item.find(':'));
        double x = 0, y = 0, scale = 1;
        // Parsing starts at the first colon. Values that are absent keep their defaults, so
        // "a.png:10:20" is drawn at scale 1 and a bare name at (0, 0).
        std::sscanf(item.c_str() + name.size(), ":%lf:%lf:%lf", &x, &y, &scale);
        cairo_surface_t* pic = cairo_image_surface_create_from_png((dir + "/" + name).c_str());
        if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS) {
            double pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
            cairo_save(cr);
            cairo_translate(cr, x, h - y);
            cairo_scale(cr, scale, scale);
            // The offset is applied inside the scaled space, so the picture stays centred on its
            // point at any scale.
            cairo_set_source_surface(cr, pic, -pw / 2, -ph / 2);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            missing += name + " ";
        }
        cairo_surface_destroy(pic);
    }
    cairo_surface_flush(out);
    bool ok = cairo_surface_write_to_png(out, outPng.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(out);
    if (!ok) return "cannot write " + outPng;
    return missing.empty() ? "" : "cannot read " + missing;
}

} // namespace assets
