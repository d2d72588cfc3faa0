#pragma once
// Every shape a manifest "look" can name, grouped by the kind of picture it draws.
#include "tools/assetgen/Art.h"

#include <map>
#include <string>

namespace assets {

using Painter = void (*)(Art&);
using PainterTable = std::map<std::string, Painter>;

void addUiPainters(PainterTable& t);
void addScenePainters(PainterTable& t);
void addFigurePainters(PainterTable& t);
void addLayerPainters(PainterTable& t);
void addPropPainters(PainterTable& t);
void addCeremonyPainters(PainterTable& t);

const PainterTable& painters();

// Draws the small picture of a subject word (used by tabs, cards and thumbnails): "dress", "hair", ...
void drawSubject(cairo_t* cr, const std::string& subject, double cx, double cy, double size, const Rgb& c);
// Draws a button glyph ("home", "sound", ...) in white inside a circle of radius r.
void drawGlyph(cairo_t* cr, const std::string& glyph, double cx, double cy, double r, const Rgb& c);

} // namespace assets
