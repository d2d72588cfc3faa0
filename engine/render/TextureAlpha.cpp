/*
 * Keeps, per GL texture name, what is known of its alpha for the renderer to ask. Pictures report
 * theirs through setOpaque and setSolidParts. A render texture starts with filled; each drawnInto
 * then updates its tiles and marks it dirty, and the rectangles are worked out only when solid or
 * clear is next asked.
 */
#include "engine/render/TextureAlpha.h"

#include <algorithm>

namespace eng {

namespace {

// The interpolated vertex alpha is then 1 across the whole quad, so the texel's own alpha passes
// unchanged.
bool fullAlpha(const Quad& q) {
    return q.bl.a == 255 && q.br.a == 255 && q.tl.a == 255 && q.tr.a == 255;
}

} // namespace

void TextureAlpha::setOpaque(GLuint texture, bool opaque) {
    if (opaque)
        opaque_.insert(texture);
    else
        opaque_.erase(texture);
}

// Turns texels into fractions of the size: x from 16 to 48 in a width of 64 becomes u 0.25 to
// 0.75. Callers rule out a zero size beforehand.
TextureAlpha::Parts TextureAlpha::partsOf(const std::vector<TexelRect>& rects, int width, int height) {
    Parts parts;
    for (const TexelRect& r : rects)
        parts.push_back({float(r.x0) / float(width), float(r.y0) / float(height), float(r.x1) / float(width),
                         float(r.y1) / float(height)});
    return parts;
}

void TextureAlpha::setSolidParts(GLuint texture, const std::vector<TexelRect>& solid, int width, int height) {
    // A picture's, uploaded now: nothing drawn into a texture of that name before holds for it.
    clear_.erase(texture);
    // Were the canvas record kept, a later refresh could replace the picture's parts with ones
    // made from old tiles.
    canvases_.erase(texture);
    if (solid.empty() || width <= 0 || height <= 0)
        solid_.erase(texture);
    else
        solid_[texture] = partsOf(solid, width, height);
}

void TextureAlpha::forget(GLuint texture) {
    opaque_.erase(texture);
    solid_.erase(texture);
    clear_.erase(texture);
    canvases_.erase(texture);
}

void TextureAlpha::filled(GLuint canvas, int width, int height, float alpha) {
    forget(canvas);
    // A half-transparent fill leaves the canvas untracked: drawnInto returns at once, and solid
    // and clear give null until the next usable fill.
    if (width <= 0 || height <= 0 || (alpha > 0 && alpha < 1)) return;
    setOpaque(canvas, alpha >= 1);
    canvases_.insert_or_assign(
        canvas, Canvas{CanvasTiles(width, height, alpha >= 1 ? CanvasTiles::kOpaque : CanvasTiles::kClear),
                       width, height, true});
}

// Under the premultiplied blend an opaque destination stays opaque; under the eraser's (destination times
// one minus source alpha) a clear one stays clear, and a source of full alpha clears it.
void TextureAlpha::drawnInto(GLuint canvas, const PassPixels& pass, const Quad* quads, std::size_t count,
                             GLuint texture, bool textured, bool opaque, BlendFunc blend) {
    auto found = canvases_.find(canvas);
    if (found == canvases_.end()) return;
    Canvas& c = found->second;
    c.dirty = true;
    const bool erases = blend == BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
    const CanvasTiles::Effect effect = opaque || blend == BlendFunc::premultiplied()
                                           ? CanvasTiles::Effect::kKeepsOpaque
                                       : erases ? CanvasTiles::Effect::kErases
                                                : CanvasTiles::Effect::kAny;
    // The flag speaks for the whole texture, so one such draw drops it however small its quads.
    // Tiles that remain opaque are still found through solid.
    if (effect != CanvasTiles::Effect::kKeepsOpaque) setOpaque(canvas, false);
    // Asking for the canvas's own parts would refresh it and reset the dirty flag set above,
    // before the loop changes the tiles; later queries would then get stale parts.
    const Parts* solidParts = texture == canvas ? nullptr : solid(texture);
    for (std::size_t i = 0; i < count; ++i) {
        const Quad& q = quads[i];
        const PixelRect reach = pass.reach(q);
        if (opaque) {
            c.tiles.draw(reach, effect, pass.insideQuad(q), CanvasTiles::kOpaque);
        } else if (erases && textured && fullAlpha(q) && isOpaque(texture)) {
            c.tiles.draw(reach, effect, pass.insideQuad(q), CanvasTiles::kClear);
        } else if (erases && textured && fullAlpha(q) && solidParts) {
            // The first call covers the whole reach with an empty inside rectangle; only where a
            // solid part lands is the source known to erase fully.
            c.tiles.draw(reach, effect, {}, CanvasTiles::kClear);
            for (const auto& uv : *solidParts)
                c.tiles.draw(reach, effect, pass.insideTexels(q, uv.data()), CanvasTiles::kClear);
        } else {
            c.tiles.draw(reach, effect, {}, CanvasTiles::kMixed);
        }
    }
}

void TextureAlpha::refresh(GLuint texture) {
    auto found = canvases_.find(texture);
    if (found == canvases_.end() || !found->second.dirty) return;
    Canvas& c = found->second;
    c.dirty = false;
    // A wholly opaque canvas is drawn unblended and hides all under it; a wholly clear one has one part.
    if (isOpaque(texture)) {
        // solid therefore gives null for a wholly opaque canvas, so callers must ask isOpaque as
        // well.
        solid_.erase(texture);
        clear_.erase(texture);
        return;
    }
    solid_[texture] = partsOf(c.tiles.parts(CanvasTiles::kOpaque, 16), c.width, c.height);
    clear_[texture] = partsOf(c.tiles.parts(CanvasTiles::kClear, 32), c.width, c.height);
}

// The pointer leads into the map and holds until this texture's parts are rebuilt, replaced or
// forgotten.
const TextureAlpha::Parts* TextureAlpha::solid(GLuint texture) {
    refresh(texture);
    auto found = solid_.find(texture);
    return found == solid_.end() || found->second.empty() ? nullptr : &found->second;
}

const TextureAlpha::Parts* TextureAlpha::clear(GLuint texture) {
    refresh(texture);
    auto found = clear_.find(texture);
    return found == clear_.end() || found->second.empty() ? nullptr : &found->second;
}

} // namespace eng
