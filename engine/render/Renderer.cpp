#include "engine/render/Renderer.h"

#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace eng {

namespace {

// The renderer constructed last, until it is destroyed.
Renderer* currentRenderer = nullptr;

// 16-bit indices reach 65536 vertices: 16384 quads per draw call at most.
constexpr std::size_t kMaxQuadsPerDraw = 16384;

template <typename Command>
bool sameBatch(const Command& c, std::size_t clip, GLuint texture, const GLProgram* program, BlendFunc blend,
               bool opaque) {
    return c.clip == clip && c.texture == texture && c.program == program && c.blend == blend &&
           c.opaque == opaque;
}

} // namespace

Renderer::Renderer() {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<GLushort> indices(kMaxQuadsPerDraw * 6);
    for (std::size_t i = 0; i < kMaxQuadsPerDraw; ++i) {
        const auto base = static_cast<GLushort>(i * 4);
        // bl, br, tl, tr -> two triangles sharing the br-tl diagonal
        const GLushort quad[6] = {base,
                                  static_cast<GLushort>(base + 1),
                                  static_cast<GLushort>(base + 2),
                                  static_cast<GLushort>(base + 2),
                                  static_cast<GLushort>(base + 1),
                                  static_cast<GLushort>(base + 3)};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    alpha_.setOpaque(white_, true);

    clips_.emplace_back();
    currentRenderer = this;
}

Renderer::~Renderer() {
    // Cached textures belong to this context; a later context must load them afresh.
    if (currentRenderer == this) TextureCache::getInstance().removeAllTextures();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteTextures(1, &white_);
    // A renderer made later may already have taken this place and must keep it.
    if (currentRenderer == this) currentRenderer = nullptr;
}

Renderer* Renderer::current() {
    return currentRenderer;
}

void Renderer::renderNow() {
    if (currentRenderer) currentRenderer->render();
}

FrameBuffer* Renderer::scratchFrameBuffer(int width, int height) {
    // One buffer is kept and rebuilt whenever the size changes, so a returned pointer lasts only
    // until a call with another size.
    if (!scratch_ || scratch_->width() != width || scratch_->height() != height) {
        render(); // nothing queued may still refer to the old one
        scratch_ = FrameBuffer::create(width, height);
    }
    return scratch_.get();
}

namespace {

struct Box {
    float x0, y0, x1, y1;
};

Box boxOf(const Quad& q) {
    // All four corners count, since in a rotated or mirrored quad any of them may be the
    // outermost.
    return Box{std::min({q.bl.x, q.br.x, q.tl.x, q.tr.x}), std::min({q.bl.y, q.br.y, q.tl.y, q.tr.y}),
               std::max({q.bl.x, q.br.x, q.tl.x, q.tr.x}), std::max({q.bl.y, q.br.y, q.tl.y, q.tr.y})};
}

// The two triangles the quad is drawn as (bl br tl, br tr tl).
double area(const Quad& q) {
    auto triangle = [](const Vertex& a, const Vertex& b, const Vertex& c) {
        // Half the cross product of two edges; fabs because mirroring turns the sign. A 10 by 4
        // rectangle gives 20 + 20 = 40.
        return std::fabs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y)) / 2;
    };
    return triangle(q.bl, q.br, q.tl) + triangle(q.br, q.tr, q.tl);
}

bool transparent(const Vertex& v) {
    return v.r == 0 && v.g == 0 && v.b == 0 && v.a == 0;
}

// A source of full alpha replaces the destination under these: drawing it unblended is the same.
bool opaqueSourceReplaces(BlendFunc blend) {
    return (blend.src == GL_ONE || blend.src == GL_SRC_ALPHA) &&
           (blend.dst == GL_ONE_MINUS_SRC_ALPHA || blend.dst == GL_ZERO);
}

} // namespace

void Renderer::setTextureOpaque(GLuint texture, bool opaque) {
    if (texture == 0 || texture == white_) return;
    alpha_.setOpaque(texture, opaque);
}

void Renderer::setTextureSolidParts(GLuint texture, const std::vector<TexelRect>& solid, int width,
                                    int height) {
    if (texture == 0 || texture == white_) return;
    alpha_.setSolidParts(texture, solid, width, height);
}

void Renderer::forgetTexture(GLuint texture) {
    if (texture == 0 || texture == white_) return;
    alpha_.forget(texture);
}

bool Renderer::isTextureOpaque(GLuint texture) const {
    return alpha_.isOpaque(texture);
}

// The textured program gives texel times vertex colour: with both at full alpha the fragment is opaque.
bool Renderer::drawsOpaque(const Quad* quads, std::size_t count, GLuint texture, bool textured,
                           BlendFunc blend) const {
    if (!textured || !opaqueSourceReplaces(blend) || !isTextureOpaque(texture)) return false;
    return std::all_of(quads, quads + count, [](const Quad& q) {
        return q.bl.a == 255 && q.br.a == 255 && q.tl.a == 255 && q.tr.a == 255;
    });
}

PassPixels Renderer::passPixels(std::size_t clip) const {
    const RenderTarget& target = currentTarget();
    PassPixels pass;
    pass.viewportX = target.viewportX;
    pass.viewportY = target.viewportY;
    pass.scaleX = target.width > 0 ? target.viewportWidth / double(target.width) : 1;
    pass.scaleY = target.height > 0 ? target.viewportHeight / double(target.height) : 1;
    pass.drawable = PixelRect{target.viewportX, target.viewportY, target.viewportX + target.viewportWidth,
                              target.viewportY + target.viewportHeight};
    if (passClips_[clip].on) pass.drawable = pass.drawable.intersection(passClips_[clip].box);
    return pass;
}

// One pass shares its target (changing it renders first); each quad's pixels are those of its clip. Walked
// from its last quad, each quad's reach less the opaque pixels of the quads after it is what it can still
// change: nothing, and it is left out; much less, and it is drawn in pieces around them.
void Renderer::leaveOutHidden() {
    // Each scissored piece costs a draw call of its own, taken as worth the fill of a 512th of the target
    // (4,050 pixels at 1080 x 1920): a quad is cut only where that leaves out as many pixels for each
    // piece. A quad that splits into quads of its own pays a quad a piece instead, worth 256 pixels.
    const long long pixelsPerPiece = std::max<long long>(1, passPixels(0).drawable.area() / 512);
    constexpr long long kPixelsPerPart = 256;
    constexpr std::size_t kMostPieces = 64, kMostParts = 256;
    const GLProgram* textured = programs_.get(ProgramName::textured());
    occluders_.clear();
    pieces_.clear();
    hidden_.assign(sorted_.size(), 0);
    std::size_t hidden = 0, split = 0;
    for (std::size_t b = batches_.size(); b-- > 0;) {
        const Command& batch = batches_[b];
        const PassPixels pass = passPixels(batch.clip);
        const TextureAlpha::Parts* solid = nullptr;
        if (!batch.opaque && batch.program == textured && opaqueSourceReplaces(batch.blend))
            solid = alpha_.solid(batch.texture);
        // Where the texture is all zero the quad changes nothing.
        const TextureAlpha::Parts* clear = batch.program == textured && batch.blend.keepsDestination()
                                               ? alpha_.clear(batch.texture)
                                               : nullptr;
        for (std::size_t q = batch.firstQuad + batch.quadCount; q-- > batch.firstQuad;) {
            const Quad& quad = sorted_[q];
            const PixelRect reach = pass.reach(quad);
            const bool splits = PassPixels::splits(quad);
            const long long price = splits ? kPixelsPerPart : pixelsPerPiece;
            ownClear_.clear();
            if (clear)
                for (const auto& uv : *clear)
                    if (const PixelRect r = pass.insideTexels(quad, uv.data()); !r.empty())
                        ownClear_.push_back(r);
            occluders_.cut(reach, price, splits ? kMostParts : kMostPieces, ownClear_, cut_);
            if (cut_.empty()) {
                hidden_[q] = 1;
                ++hidden;
                continue;
            }
            long long left = 0;
            for (const PixelRect& piece : cut_)
                left += piece.area();
            const long long saved = reach.area() - left;
            if (saved > 0 && saved >= static_cast<long long>(cut_.size()) * price) {
                split += splits;
                for (const PixelRect& piece : cut_)
                    pieces_.push_back(Piece{q, piece, splits});
            }
            if (batch.opaque) {
                occluders_.add(pass.insideQuad(quad));
            } else if (solid && quad.bl.a == 255 && quad.br.a == 255 && quad.tl.a == 255 &&
                       quad.tr.a == 255) {
                for (const auto& uv : *solid)
                    occluders_.add(pass.insideTexels(quad, uv.data()));
            }
        }
    }
    if (countingStats_) {
        frame_.hiddenQuads += static_cast<unsigned>(hidden);
        frame_.cutQuads += static_cast<unsigned>(split);
    }
    std::reverse(pieces_.begin(), pieces_.end()); // in drawing order
    if (hidden == 0 && split == 0) return;
    // Close the gaps the hidden quads leave and put split quads' parts in their places; the scissored
    // pieces follow their quads' new places.
    laidOut_.clear();
    std::size_t piece = 0, keptPiece = 0;
    for (Command& batch : batches_) {
        const std::size_t first = laidOut_.size();
        for (std::size_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
            if (hidden_[q]) continue;
            if (piece < pieces_.size() && pieces_[piece].quad == q && pieces_[piece].asQuad) {
                const PassPixels pass = passPixels(batch.clip);
                const std::size_t parts = laidOut_.size();
                for (; piece < pieces_.size() && pieces_[piece].quad == q; ++piece)
                    laidOut_.push_back(pass.part(sorted_[q], pieces_[piece].box));
                partsOverWhole_ += laidOut_.size() - parts - 1;
                if (batch.opaque) partsOverWholeOpaque_ += laidOut_.size() - parts - 1;
                continue;
            }
            for (; piece < pieces_.size() && pieces_[piece].quad == q; ++piece)
                pieces_[keptPiece++] = Piece{laidOut_.size(), pieces_[piece].box, false};
            laidOut_.push_back(sorted_[q]);
        }
        batch.firstQuad = first;
        batch.quadCount = laidOut_.size() - first;
    }
    pieces_.resize(keptPiece);
    sorted_.swap(laidOut_);
    std::erase_if(batches_, [](const Command& batch) { return batch.quadCount == 0; });
}

bool Renderer::canShow(const Quad& quad, BlendFunc blend) const {
    const Box box = boxOf(quad);
    // Negated on purpose: comparisons with a NaN bound are false, so such a box is refused here,
    // whereas testing x1 <= x0 would let it pass.
    if (!(box.x1 > box.x0 && box.y1 > box.y0)) return false; // no area (or not a number)
    const RenderTarget& target = currentTarget();
    // The target covers 0 to width and 0 to height in points. Merely touching an edge shows
    // nothing: on a target 100 wide, a box starting at x = 100 is out.
    if (box.x1 <= 0 || box.y1 <= 0 || box.x0 >= target.width || box.y0 >= target.height) return false;
    if (!clips_.empty() && !clips_.back().empty()) {
        // The innermost clip is enough, as pushClip() has already cut it to the ones around it.
        const Clip& clip = clips_.back().back();
        if (box.x1 <= clip.x0 || box.y1 <= clip.y0 || box.x0 >= clip.x1 || box.y0 >= clip.y1) return false;
    }
    // Zero colour and zero alpha add nothing where the blend keeps the destination. All four
    // corners must be zero, because colours are interpolated between them.
    if (blend.keepsDestination() && transparent(quad.bl) && transparent(quad.br) && transparent(quad.tl) &&
        transparent(quad.tr))
        return false;
    return true;
}

bool Renderer::admits(const Quad& quad, BlendFunc blend) {
    if (canShow(quad, blend)) return true;
    if (countingStats_) ++frame_.skippedQuads;
    return false;
}

void Renderer::addQuad(const Quad& quad, GLuint texture, BlendFunc blend, float globalZ,
                       const ProgramName& program) {
    addQuads(&quad, 1, texture, blend, globalZ, program);
}

void Renderer::addQuads(const Quad* quads, std::size_t count, GLuint texture, BlendFunc blend, float globalZ,
                        const ProgramName& program) {
    if (count == 0) return;
    if (texture == 0) texture = white_;
    GLProgram* glProgram = programs_.get(program);
    if (!glProgram) return;
    const std::size_t first = quads_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!canShow(quads[i], blend)) {
            if (countingStats_) ++frame_.skippedQuads;
            continue;
        }
        quads_.push_back(quads[i]);
    }
    count = quads_.size() - first;
    if (count == 0) return;
    const bool opaque = !drawingEverything_ && drawsOpaque(quads_.data() + first, count, texture,
                                                           program == ProgramName::textured(), blend);
    if (!commands_.empty()) {
        Command& last = commands_.back();
        if (last.globalZ == globalZ && last.firstQuad + last.quadCount == first &&
            sameBatch(last, passClips_.size() - 1, texture, glProgram, blend, opaque)) {
            last.quadCount += count;
            return;
        }
    }
    commands_.push_back(
        Command{passClips_.size() - 1, globalZ, texture, glProgram, blend, opaque, first, count});
}

void Renderer::render() {
    if (commands_.empty()) return;
    // Global z first within each run between clip changes; the stable sort keeps the visiting order among
    // equal global z.
    const bool layered = std::any_of(commands_.begin(), commands_.end(), [&](const Command& c) {
        return c.globalZ != commands_.front().globalZ;
    });
    if (layered)
        std::stable_sort(commands_.begin(), commands_.end(), [](const Command& a, const Command& b) {
            return a.clip != b.clip ? a.clip < b.clip : a.globalZ < b.globalZ;
        });

    // Lay the quads out in drawing order so each batch is one contiguous range.
    sorted_.clear();
    sorted_.reserve(quads_.size());
    std::vector<Command>& batches = batches_;
    batches.clear();
    for (const Command& c : commands_) {
        const std::size_t at = sorted_.size();
        sorted_.insert(sorted_.end(), quads_.begin() + static_cast<std::ptrdiff_t>(c.firstQuad),
                       quads_.begin() + static_cast<std::ptrdiff_t>(c.firstQuad + c.quadCount));
        if (!batches.empty() && sameBatch(batches.back(), c.clip, c.texture, c.program, c.blend, c.opaque)) {
            batches.back().quadCount += c.quadCount;
        } else {
            batches.push_back(
                Command{c.clip, c.globalZ, c.texture, c.program, c.blend, c.opaque, at, c.quadCount});
        }
    }
    quads_.clear();
    commands_.clear();
    if (drawingEverything_)
        pieces_.clear();
    else
        leaveOutHidden();
    if (countingStats_ && targets_.empty()) {
        std::size_t piece = 0;
        for (const Command& batch : batches_) {
            const PassPixels pass = passPixels(batch.clip);
            for (std::size_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
                // A quad in pieces counts the share of its reach they keep.
                double share = 1;
                if (piece < pieces_.size() && pieces_[piece].quad == q) {
                    long long kept = 0;
                    for (; piece < pieces_.size() && pieces_[piece].quad == q; ++piece)
                        kept += pieces_[piece].box.area();
                    const long long reach = pass.reach(sorted_[q]).area();
                    share = reach > 0 ? double(kept) / double(reach) : 1;
                }
                frame_.screenArea += area(sorted_[q]) * share;
            }
        }
    }
    drawPass();
    passClips_.assign(1, passClips_.back());
}

void Renderer::drawPass() {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sorted_.size() * sizeof(Quad)), sorted_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(GLProgram::kPosition);
    glEnableVertexAttribArray(GLProgram::kColor);
    glEnableVertexAttribArray(GLProgram::kTexCoord);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    scissorKnown_ = false;
    std::size_t piece = 0;
    for (const Command& batch : batches_) {
        const std::size_t end = batch.firstQuad + batch.quadCount;
        for (std::size_t from = batch.firstQuad; from < end;) {
            const std::size_t until =
                piece < pieces_.size() && pieces_[piece].quad < end ? pieces_[piece].quad : end;
            for (std::size_t done = from; done < until; done += kMaxQuadsPerDraw)
                drawBatch(batch, done, std::min(kMaxQuadsPerDraw, until - done));
            if (until == end) break;
            for (; piece < pieces_.size() && pieces_[piece].quad == until; ++piece)
                drawBatch(batch, until, 1, &pieces_[piece].box);
            if (countingStats_) {
                frame_.quads += 1;
                frame_.cutQuads += 1;
                if (batch.opaque) frame_.opaqueQuads += 1;
            }
            from = until + 1;
        }
    }
    // A split quad counts once, as a quad drawn in pieces.
    if (countingStats_) {
        frame_.quads -= static_cast<unsigned>(partsOverWhole_);
        frame_.opaqueQuads -= static_cast<unsigned>(partsOverWholeOpaque_);
    }
    partsOverWhole_ = partsOverWholeOpaque_ = 0;
}

void Renderer::drawBatch(const Command& batch, std::size_t firstQuad, std::size_t quadCount,
                         const PixelRect* piece) {
    const RenderTarget& target = currentTarget();
    applyScissor(batch.clip, piece);
    batch.program->use(target.width, target.height);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    if (batch.opaque) {
        glDisable(GL_BLEND);
        if (countingStats_ && !piece) frame_.opaqueQuads += static_cast<unsigned>(quadCount);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(batch.blend.src, batch.blend.dst);
    }
    if (target.colorTexture) {
        PassPixels pass = passPixels(batch.clip);
        if (piece) pass.drawable = pass.drawable.intersection(*piece);
        alpha_.drawnInto(target.colorTexture, pass, sorted_.data() + firstQuad, quadCount, batch.texture,
                         batch.program == programs_.get(ProgramName::textured()), batch.opaque, batch.blend);
    }
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const std::size_t base = firstQuad * sizeof(Quad);
    auto at = [base](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    glVertexAttribPointer(GLProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
    glVertexAttribPointer(GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, r)));
    glVertexAttribPointer(GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    if (recording_) {
        FrameRecord::Draw draw{
            target.framebuffer,
            {target.viewportX, target.viewportY, target.viewportWidth, target.viewportHeight},
            scissorSet_.on,
            {scissorSet_.box.x0, scissorSet_.box.y0, scissorSet_.box.x1 - scissorSet_.box.x0,
             scissorSet_.box.y1 - scissorSet_.box.y0},
            batch.program->name(),
            target.width,
            target.height,
            batch.texture,
            batch.blend,
            !batch.opaque,
            record_.quads.size(),
            quadCount};
        const auto from = sorted_.begin() + static_cast<std::ptrdiff_t>(firstQuad);
        record_.quads.insert(record_.quads.end(), from, from + static_cast<std::ptrdiff_t>(quadCount));
        record_.draws.push_back(draw);
    }
    if (countingStats_) {
        frame_.drawCalls += 1;
        if (!piece) frame_.quads += static_cast<unsigned>(quadCount);
    }
    drewSinceFinish_ = true;
}

// A driver that is never made to wait queues every frame it is given: with no window to present to
// (headless, offscreen passes) nothing else makes it catch up, and its memory grows without bound.
// Finishing every pass costs 1.5-1.8x the wall time. Measured both ways on a 200,000-event monkey run
// (seed 1, allocator returning freed memory): a finish every 16th pass ended at 175 MB resident (peak
// 233 MB) in 105 s, every 4th at 161 MB (peak 208 MB) in 110 s. Every 4th: the memory for 4-7 % time.
void Renderer::passEnded() {
    constexpr unsigned kPassesPerFinish = 4;
    if (++passesSinceFinish_ < kPassesPerFinish) return;
    passesSinceFinish_ = 0;
    if (!drewSinceFinish_) return;
    drewSinceFinish_ = false;
    glFinish();
}

void Renderer::clear(float r, float g, float b, float a) {
    render();
    glDisable(GL_SCISSOR_TEST);
    // Stored premultiplied, like everything drawn.
    glClearColor(r * a, g * a, b * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
    const RenderTarget& target = currentTarget();
    if (target.colorTexture)
        alpha_.filled(target.colorTexture, target.viewportWidth, target.viewportHeight, a);
    applyClip();
}

void Renderer::beginFrame(const RenderTarget& screen) {
    // Leftover quads go to the target they were added for, and before the counters are reset, so
    // they are not counted in the new frame. Targets and clips still pushed are then dropped.
    render();
    frame_ = {};
    record_.quads.clear();
    record_.draws.clear();
    screen_ = screen;
    targets_.clear();
    clips_.assign(1, {});
    bindTarget(screen_);
}

void Renderer::endFrame() {
    render();
    lastFrame_ = frame_;
    // Swapping lets both records keep their memory; beginFrame() empties the one that comes back.
    if (recording_) std::swap(lastRecord_, record_);
    passEnded();
}

const RenderTarget& Renderer::currentTarget() const {
    return targets_.empty() ? screen_ : targets_.back();
}

void Renderer::pushTarget(const RenderTarget& target) {
    render();
    if (targets_.empty() && screen_.viewportWidth == 0) {
        // No frame has begun (a render texture drawn while a scene is being built): come back to whatever
        // framebuffer and viewport were bound.
        GLint binding = 0;
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
        glGetIntegerv(GL_VIEWPORT, viewport);
        // The size in points is taken as the viewport's size in pixels, one to one.
        screen_ = RenderTarget{static_cast<GLuint>(binding),
                               viewport[0],
                               viewport[1],
                               viewport[2],
                               viewport[3],
                               static_cast<float>(viewport[2]),
                               static_cast<float>(viewport[3])};
    }
    targets_.push_back(target);
    // The new target starts unclipped. Its stack must exist before bindTarget(), which applies the
    // top of clips_.
    clips_.emplace_back();
    bindTarget(target);
}

void Renderer::popTarget() {
    if (targets_.empty()) return;
    // Must come before the pop: render() draws into currentTarget(), so later the quads would land
    // in the outer target.
    render();
    targets_.pop_back();
    clips_.pop_back();
    bindTarget(currentTarget());
    passEnded();
}

void Renderer::bindTarget(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewportX, target.viewportY, target.viewportWidth, target.viewportHeight);
    // The scissor box is in pixels of the viewport, so it is worked out afresh. applyClip() reads
    // currentTarget() rather than the argument, so callers update targets_ or screen_ first.
    applyClip();
}

void Renderer::pushClip(float x, float y, float width, float height) {
    Clip clip{x, y, x + width, y + height};
    auto& stack = clips_.back();
    if (!stack.empty()) {
        const Clip& outer = stack.back();
        clip = Clip{std::max(clip.x0, outer.x0), std::max(clip.y0, outer.y0), std::min(clip.x1, outer.x1),
                    std::min(clip.y1, outer.y1)};
    }
    stack.push_back(clip);
    applyClip();
}

void Renderer::popClip() {
    auto& stack = clips_.back();
    if (stack.empty()) return;
    stack.pop_back();
    applyClip();
}

// The clip's scissor box in the target's pixels, for the quads queued from now on.
void Renderer::applyClip() {
    ClipBox clip;
    const auto& stack = clips_.back();
    if (!stack.empty()) {
        const RenderTarget& target = currentTarget();
        const Clip& c = stack.back();
        const float sx = target.width > 0 ? target.viewportWidth / target.width : 1.0f;
        const float sy = target.height > 0 ? target.viewportHeight / target.height : 1.0f;
        const int x0 = target.viewportX + static_cast<int>(c.x0 * sx + 0.5f);
        const int y0 = target.viewportY + static_cast<int>(c.y0 * sy + 0.5f);
        const int x1 = target.viewportX + static_cast<int>(c.x1 * sx + 0.5f);
        const int y1 = target.viewportY + static_cast<int>(c.y1 * sy + 0.5f);
        clip = ClipBox{true, PixelRect{x0, y0, std::max(x0, x1), std::max(y0, y1)}};
    }
    // Each change starts a new run of the pass, even back to an earlier box: global z sorts within runs.
    if (commands_.empty())
        passClips_.assign(1, clip);
    else
        passClips_.push_back(clip);
}

void Renderer::applyScissor(std::size_t clip, const PixelRect* piece) {
    const ClipBox wanted = piece ? ClipBox{true, *piece} : passClips_[clip];
    if (scissorKnown_ && wanted == scissorSet_) return;
    if (wanted.on) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(wanted.box.x0, wanted.box.y0, wanted.box.x1 - wanted.box.x0, wanted.box.y1 - wanted.box.y0);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    scissorSet_ = wanted;
    scissorKnown_ = true;
}

} // namespace eng
