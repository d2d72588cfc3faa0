/*
 * Rasterises a recorded frame's quads on the CPU and sorts the sampled fragments into visible,
 * clear and covered. readTextures needs a current GL context and fetches the texels; takeCensus
 * makes no GL calls and works from the frame record and that map alone. It walks the draws in
 * recorded order, tests sample points against the two triangles of a quad, and keeps for each
 * framebuffer a grid of the textures still in sight. The order matters, since only a later
 * fragment can hide an earlier one.
 */
#include "FragmentCensus.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

constexpr int kStep = 4;

// One sampled pixel. drawn only grows, while visible is emptied whenever an opaque fragment covers
// the pixel; a texture drawn here twice is listed twice.
struct Sample {
    unsigned drawn = 0;
    std::vector<GLuint> visible; // the texture of each fragment seen so far
};

// The samples of one framebuffer, row by row: column c of row r is samples[r * columns + c], at
// the pixel centre x0 + c * kStep + 0.5, y0 + r * kStep + 0.5.
struct Grid {
    int x0 = 0, y0 = 0, columns = 0, rows = 0;
    std::vector<Sample> samples;
};

// The alpha (0..1) a quad gives at a point, from its barycentric corners; false when the point is outside.
struct Corner {
    double x, y, u, v, a;
};

// Dividing by the signed d makes both windings work, so a mirrored quad is still hit. A point on
// an edge counts as inside, and u, v and alpha are written only when the result is true.
bool inside(const Corner& a, const Corner& b, const Corner& c, double px, double py, double& u, double& v,
            double& alpha) {
    const double d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    // A triangle squashed to a line covers nothing, and its weights would divide by zero.
    if (d == 0) return false;
    const double l1 = ((b.y - c.y) * (px - c.x) + (c.x - b.x) * (py - c.y)) / d;
    const double l2 = ((c.y - a.y) * (px - c.x) + (a.x - c.x) * (py - c.y)) / d;
    const double l3 = 1 - l1 - l2;
    if (l1 < 0 || l2 < 0 || l3 < 0) return false;
    u = l1 * a.u + l2 * b.u + l3 * c.u;
    v = l1 * a.v + l2 * b.v + l3 * c.v;
    alpha = l1 * a.a + l2 * b.a + l3 * c.a;
    return true;
}

Corner corner(const eng::Vertex& v) {
    return Corner{v.x, v.y, v.u, v.v, v.a / 255.0};
}

// Texel alpha, nearest; -1 when the texture's pixels are unknown.
int texelAlpha(const TexturePixels* t, double u, double v) {
    if (!t || t->width <= 0 || t->height <= 0) return -1;
    // The clamp keeps the far edge in the picture: u = 1 on a width of 64 gives 64, which becomes
    // column 63.
    const int x = std::clamp(int(std::floor(u * t->width)), 0, t->width - 1);
    const int y = std::clamp(int(std::floor(v * t->height)), 0, t->height - 1);
    return t->rgba[(std::size_t(y) * t->width + x) * 4 + 3];
}

} // namespace

std::map<GLuint, TexturePixels> readTextures(const std::map<GLuint, std::pair<int, int>>& sizes) {
    std::map<GLuint, TexturePixels> out;
    GLint previous = 0;
    // The caller's framebuffer is remembered here and bound again at the end, so drawing goes on
    // where it was.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (const auto& [name, size] : sizes) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        // Skipped before out[name] creates an entry, so an unreadable texture is absent from the
        // map and takeCensus treats it as translucent.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) continue;
        TexturePixels& t = out[name];
        t.width = size.first;
        t.height = size.second;
        t.rgba.resize(std::size_t(t.width) * t.height * 4);
        glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &fbo);
    return out;
}

Census takeCensus(const eng::FrameRecord& frame, const std::map<GLuint, TexturePixels>& textures,
                  int screenWidth, int screenHeight) {
    Census census;
    // A sample stands for kStep x kStep pixels.
    const double fragment = double(kStep) * kStep / (double(screenWidth) * screenHeight);
    std::map<GLuint, Grid> grids;
    for (const auto& d : frame.draws) {
        // The first draw into a framebuffer fixes its grid; later draws there share it, which lets
        // them cover what earlier ones left.
        Grid& grid = grids[d.framebuffer];
        if (grid.samples.empty()) {
            grid.x0 = d.viewport[0];
            grid.y0 = d.viewport[1];
            // Rounded up so that a partial last step keeps its sample: a width of 1082 gives 271
            // columns, the last at pixel 1080.
            grid.columns = (d.viewport[2] + kStep - 1) / kStep;
            grid.rows = (d.viewport[3] + kStep - 1) / kStep;
            grid.samples.resize(std::size_t(grid.columns) * grid.rows);
        }
        int cx0 = d.viewport[0], cy0 = d.viewport[1];
        int cx1 = cx0 + d.viewport[2], cy1 = cy0 + d.viewport[3];
        if (d.scissor) {
            cx0 = std::max(cx0, d.scissorBox[0]);
            cy0 = std::max(cy0, d.scissorBox[1]);
            cx1 = std::min(cx1, d.scissorBox[0] + d.scissorBox[2]);
            cy1 = std::min(cy1, d.scissorBox[1] + d.scissorBox[3]);
        }
        // Quad corners are in the target's units; these factors turn them into viewport pixels,
        // where the samples lie.
        const double sx = d.viewport[2] / double(d.targetWidth), sy = d.viewport[3] / double(d.targetHeight);
        auto found = textures.find(d.texture);
        const TexturePixels* pixels = found == textures.end() ? nullptr : &found->second;
        // At alpha 1 these factors leave nothing of the destination. An additive blend (GL_ONE,
        // GL_ONE) still shows it, so it hides nothing.
        const bool replaces =
            !d.blending || ((d.blend.src == GL_ONE || d.blend.src == GL_SRC_ALPHA) &&
                            (d.blend.dst == GL_ONE_MINUS_SRC_ALPHA || d.blend.dst == GL_ZERO));
        const bool keeps = d.blending && d.blend.keepsDestination();
        for (std::size_t k = d.firstQuad; k < d.firstQuad + d.quadCount; ++k) {
            const eng::Quad& q = frame.quads[k];
            Corner bl = corner(q.bl), br = corner(q.br), tl = corner(q.tl), tr = corner(q.tr);
            for (Corner* c : {&bl, &br, &tl, &tr}) {
                c->x = d.viewport[0] + c->x * sx;
                c->y = d.viewport[1] + c->y * sy;
            }
            const double minX = std::min({bl.x, br.x, tl.x, tr.x}), maxX = std::max({bl.x, br.x, tl.x, tr.x});
            const double minY = std::min({bl.y, br.y, tl.y, tr.y}), maxY = std::max({bl.y, br.y, tl.y, tr.y});
            // The first column whose pixel centre is not left of the bound: with x0 = 0 and a
            // bound of 10, 9.5 / 4 = 2.375 rounds up to 3, at pixel 12.5.
            const int c0 = std::max(0, int(std::ceil((std::max(minX, double(cx0)) - grid.x0 - 0.5) / kStep)));
            // The cast cuts towards zero, so a right bound of -2 gives column 0 and not -1; the
            // exact tests in the loops reject such a point.
            const int c1 =
                std::min(grid.columns - 1, int((std::min(maxX, double(cx1)) - grid.x0 - 0.5) / kStep));
            const int r0 = std::max(0, int(std::ceil((std::max(minY, double(cy0)) - grid.y0 - 0.5) / kStep)));
            const int r1 =
                std::min(grid.rows - 1, int((std::min(maxY, double(cy1)) - grid.y0 - 0.5) / kStep));
            for (int r = r0; r <= r1; ++r) {
                const double py = grid.y0 + r * kStep + 0.5;
                if (py < cy0 || py >= cy1) continue;
                for (int c = c0; c <= c1; ++c) {
                    const double px = grid.x0 + c * kStep + 0.5;
                    if (px < cx0 || px >= cx1) continue;
                    double u = 0, v = 0, a = 0;
                    // The triangles share the br-tl diagonal. The second is tried only when the
                    // first misses, so a point on the diagonal counts once.
                    if (!inside(bl, br, tl, px, py, u, v, a) && !inside(br, tr, tl, px, py, u, v, a))
                        continue;
                    Sample& s = grid.samples[std::size_t(r) * grid.columns + c];
                    ++s.drawn;
                    const int texel = texelAlpha(pixels, u, v);
                    // An unknown texel gets 0.5, between both thresholds, so it is neither clear
                    // nor able to cover.
                    const double alpha = texel < 0 ? 0.5 : a * texel / 255.0;
                    if (alpha <= 0.001 && keeps) {
                        census.clear += fragment;
                        census.unseenByTexture[d.texture] += fragment;
                        continue;
                    }
                    // 254 of 255 is 0.996 and does not cover; the margin only absorbs rounding in
                    // the interpolation.
                    if (alpha >= 0.999 && replaces) {
                        // The waste is charged to the hidden textures, not to the one covering
                        // them. Half-clear A, opaque B, then half-clear C give drawn 3, covered 1
                        // (A) and visible 2.
                        for (GLuint hidden : s.visible) {
                            census.covered += fragment;
                            census.unseenByTexture[hidden] += fragment;
                        }
                        s.visible.clear();
                    }
                    s.visible.push_back(d.texture);
                }
            }
        }
    }
    // Visible can be summed only now, as any later draw might still have emptied a sample's list.
    for (const auto& [name, grid] : grids)
        for (const Sample& s : grid.samples) {
            census.drawn += s.drawn * fragment;
            census.visible += double(s.visible.size()) * fragment;
        }
    return census;
}

} // namespace bench
