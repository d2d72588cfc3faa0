#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GL.h"
#include "engine/render/Occlusion.h"
#include "engine/render/PixelBox.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureAlpha.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct FrameStats {
    unsigned drawCalls = 0;
    unsigned quads = 0;
    unsigned skippedQuads = 0; // queued but unable to show (see addQuads)
    unsigned hiddenQuads = 0;  // queued but wholly covered by opaque quads drawn later (see render)
    unsigned cutQuads = 0;     // drawn in scissored pieces around what opaque quads drawn later cover
    unsigned opaqueQuads = 0;  // drawn without blending
    double screenArea = 0;     // points covered by the quads drawn on the screen, overlaps counted again
};

// The draw calls of one screen frame as they went to GL, kept on request so that a benchmark can replay
// the same quads with bare GL calls and compare.
struct FrameRecord {
    struct Draw {
        GLuint framebuffer;
        GLint viewport[4];
        bool scissor;
        GLint scissorBox[4];
        GLuint program;
        float targetWidth, targetHeight;
        GLuint texture;
        BlendFunc blend;
        bool blending;                    // off for quads known to be opaque
        std::size_t firstQuad, quadCount; // into quads
    };
    std::vector<Quad> quads;
    std::vector<Draw> draws;
};

// The one renderer of a GL context. Nodes queue quads while the scene is visited (in draw order); render()
// draws the queue sorted by global z (stable, so draw order breaks ties) and batches consecutive quads
// that share texture, program and blend function into one draw call. Quads known to be opaque (an opaque
// texture, full vertex alpha, a blend that then writes the source alone) are drawn without blending; what
// opaque quads (or the wholly opaque parts of pictures) drawn later in the same pass hide is not drawn at
// all, and a large quad mostly under them is drawn only around them, in scissor boxes.
class Renderer {
public:
    // Needs a current GL context; becomes the current renderer.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the current GL context, or null when nothing can be drawn (no context yet).
    static Renderer* current();
    // "Render at once": draws what the current renderer has queued; nothing when there is no renderer.
    static void renderNow();

    // Queues quads already transformed to the target's space. Texture 0 draws the vertex colour alone.
    // Quads that cannot change a pixel are dropped here: no area, wholly outside the target or the
    // current clip, or fully transparent under a blend that then keeps what is there (every program
    // multiplies by the vertex colour).
    void addQuad(const Quad& quad, GLuint texture, BlendFunc blend, float globalZ,
                 const ProgramName& program = ProgramName::textured());
    void addQuads(const Quad* quads, std::size_t count, GLuint texture, BlendFunc blend, float globalZ,
                  const ProgramName& program = ProgramName::textured());
    // Whether a quad would be kept by addQuad: a node asks before it uploads (or waits for) a picture
    // for a quad that cannot show. A quad refused counts as skipped, as addQuad would have counted it.
    bool admits(const Quad& quad, BlendFunc blend);

    // Draws everything queued into the current target at once.
    void render();
    // Renders what is queued, then clears the current target (colour with straight alpha, 0..1).
    void clear(float r, float g, float b, float a);

    // A frame on the screen: beginFrame resets the counts and makes the screen the current target,
    // endFrame renders what is left and keeps the counts as the last frame's.
    void beginFrame(const RenderTarget& screen);
    void endFrame();
    const RenderTarget& screen() const { return screen_; }
    // The counts (the quads' screen area included) are kept only when asked for; otherwise they stay 0.
    void setCountingStats(bool on) { countingStats_ = on; }
    bool isCountingStats() const { return countingStats_; }
    FrameStats lastFrameStats() const { return lastFrame_; }
    FrameStats currentFrameStats() const { return frame_; }
    // Keeps every draw call of the following frames, offscreen passes included; the last ended frame's
    // stays readable.
    void setRecording(bool on) { recording_ = on; }
    const FrameRecord& lastFrameRecord() const { return lastRecord_; }

    // Offscreen passes (render textures) nest; each push and pop renders what is queued first.
    void pushTarget(const RenderTarget& target);
    void popTarget();
    const RenderTarget& currentTarget() const;

    // Draws only inside a rectangle of the current target, in its points (clipping nodes); nests by
    // intersection. A clip does not end the pass: what is queued inside it keeps its place in the drawing
    // order (no global z sorts it past a clip's start or end) and draws in the clip's scissor box, so that
    // opaque quads inside a clip hide what lies under them outside it.
    void pushClip(float x, float y, float width, float height);
    void popClip();

    // Draws every quad queued, blended as asked: no opaque quads unblended, nothing left out under them,
    // and sprites draw their pictures' visible boxes whole rather than cut to their shown parts. The
    // pixels are the same; benchmarks and tests compare the two.
    void setDrawingEverything(bool on) { drawingEverything_ = on; }
    bool isDrawingEverything() const { return drawingEverything_; }

    // Whether every texel of a texture is opaque, as its owner last said: pictures from their pixels,
    // render textures from what was drawn into them since their fill (TextureAlpha: one erased in places
    // keeps its opaque and clear tiles). Unknown textures are not.
    void setTextureOpaque(GLuint texture, bool opaque);
    bool isTextureOpaque(GLuint texture) const;
    // The wholly opaque parts of a picture of that size (PixelBox::solid), which hide what lies under them.
    void setTextureSolidParts(GLuint texture, const std::vector<TexelRect>& solid, int width, int height);
    // A texture deleted: its name may come back for another.
    void forgetTexture(GLuint texture);

    ProgramCache& programs() { return programs_; }
    // A 1x1 opaque white texture, for quads of plain colour.
    GLuint whiteTexture() const { return white_; }
    // An offscreen framebuffer of that size kept by the renderer for passes that draw a scene into a
    // picture first (transitions); made again when the size changes. Null if it cannot be made.
    FrameBuffer* scratchFrameBuffer(int width, int height);

private:
    struct Command {
        std::size_t clip; // into passClips_: also the run of the pass it was queued in
        float globalZ;
        GLuint texture;
        GLProgram* program;
        BlendFunc blend;
        bool opaque;
        std::size_t firstQuad;
        std::size_t quadCount;
    };
    void bindTarget(const RenderTarget& target);
    void applyClip();
    void drawBatch(const Command& first, std::size_t firstQuad, std::size_t quadCount,
                   const PixelRect* piece = nullptr);
    void passEnded();
    bool canShow(const Quad& quad, BlendFunc blend) const;
    bool drawsOpaque(const Quad* quads, std::size_t count, GLuint texture, bool textured,
                     BlendFunc blend) const;
    PassPixels passPixels(std::size_t clip) const;
    void applyScissor(std::size_t clip, const PixelRect* piece);
    void leaveOutHidden();
    void drawPass();

    ProgramCache programs_;
    std::vector<Quad> quads_;
    std::vector<Quad> sorted_;
    std::vector<Command> commands_;
    std::vector<Command> batches_; // render()'s, kept with their storage from pass to pass
    std::vector<RenderTarget> targets_;
    struct Clip {
        float x0, y0, x1, y1;
    };
    std::vector<std::vector<Clip>> clips_; // one stack per target
    RenderTarget screen_;
    FrameStats frame_;
    FrameStats lastFrame_;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint white_ = 0;
    TextureAlpha alpha_;
    // leaveOutHidden's, kept with their storage from pass to pass.
    Occluders occluders_;
    struct Piece {
        std::size_t quad;
        PixelRect box;
        bool asQuad; // drawn as a part of the quad of its own, not in a scissor box
    };
    std::vector<Piece> pieces_; // by quad, in drawing order
    std::vector<Quad> laidOut_;
    // The parts of split quads beyond one each, not counted as quads drawn (opaque ones among them).
    std::size_t partsOverWhole_ = 0, partsOverWholeOpaque_ = 0;
    std::vector<PixelRect> cut_, ownClear_;
    std::vector<std::uint8_t> hidden_;
    std::unique_ptr<FrameBuffer> scratch_;
    bool recording_ = false;
    bool drawingEverything_ = false;
    bool countingStats_ = false;
    FrameRecord record_;
    FrameRecord lastRecord_;
    // The clips of the pass queued so far, a new one at each change; the current one last. `on` false: the
    // whole target.
    struct ClipBox {
        bool on = false;
        PixelRect box;
        friend bool operator==(const ClipBox&, const ClipBox&) = default;
    };
    std::vector<ClipBox> passClips_{ClipBox{}};
    // What GL's scissor is set to while a pass draws.
    bool scissorKnown_ = false;
    ClipBox scissorSet_;
    unsigned passesSinceFinish_ = 0;
    bool drewSinceFinish_ = false;
};

} // namespace eng
