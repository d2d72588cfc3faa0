#pragma once
// Small Cairo drawing helpers shared by every painter.
#include "tools/assetgen/Art.h"

#include <string>

namespace assets {

void rgb(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void heart(cairo_t* cr, double cx, double cy, double size);
// Fills the current path with a soft top-to-bottom gradient of c, then outlines it.
void fillShaded(cairo_t* cr, const Rgb& c, double top, double bottom, double alpha = 1.0);
void fillOutline(cairo_t* cr, const Rgb& fill, const Rgb& line, double width, double alpha = 1.0);
void outline(cairo_t* cr, const Rgb& line, double width, double alpha = 1.0);
// Centred text that shrinks to fit maxWidth.
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, double maxWidth, const Rgb& c,
          bool bold = true, double alpha = 1.0);
// The file's short name, small, at the bottom of the canvas where it fits.
void nameTag(Art& a);
// Scattered translucent dots inside an ellipse (dirt, speckles); deterministic per seed.
void speckles(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double rmin, double rmax,
              const Rgb& c, double alpha, unsigned seed);
unsigned seedOf(const std::string& s);

} // namespace assets
