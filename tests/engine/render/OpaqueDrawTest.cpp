// Opaque quads drawn unblended and what they hide left out: the same pixels as drawing every quad
// blended, with the hidden quads counted.
#include "engine/render/PictureDecoder.h"
#include "engine/render/ProgramCache.h"
#include "tests/engine/render/PixelTest.h"

#include <functional>

namespace {

using veil_test::Pixel;
using veil_test::rectQuad;

// A linear-filtered picture of premultiplied RGBA, the top row first.
GLuint upload(int width, int height, const std::uint8_t* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

// Two texels side by side, so a sampled picture is not one colour.
GLuint texture(Pixel left, Pixel right) {
    std::uint8_t texels[8];
    for (int i = 0; i < 4; ++i) {
        texels[i] = static_cast<std::uint8_t>(left[i]);
        texels[4 + i] = static_cast<std::uint8_t>(right[i]);
    }
    return upload(2, 1, texels);
}

// 128 x 128 texels: the left quarter at alpha 100, the rest opaque; the decoder's parts say which.
GLuint partlyOpaque(eng::PixelBox& parts) {
    std::vector<std::uint8_t> rgba(128 * 128 * 4);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            std::uint8_t* p = &rgba[(std::size_t(y) * 128 + x) * 4];
            const std::uint8_t a = x < 32 ? 100 : 255;
            p[0] = static_cast<std::uint8_t>(2 * x * a / 255), p[1] = static_cast<std::uint8_t>(y * a / 255);
            p[2] = 0, p[3] = a;
        }
    parts = eng::visibleBox(rgba, 128, 128);
    return upload(128, 128, rgba.data());
}

struct Textures {
    GLuint opaque = 0;                         // said to be opaque, and is
    GLuint translucent = 0;                    // half alpha on one side
    GLuint partly = 0;                         // opaque but for its left quarter
    std::unique_ptr<eng::FrameBuffer> picture; // a render target, 64 x 64
};

struct Case {
    const char* name;
    std::function<void(eng::Renderer&, Textures&)> draw;
    unsigned hidden;
    unsigned cut = 0; // drawn in pieces around what covers them
};

const auto normal = eng::BlendFunc::premultiplied();

// A square with the picture's top along its right edge.
eng::Quad quarterTurned(eng::Quad q) {
    q.bl.u = 1, q.bl.v = 1, q.br.u = 1, q.br.v = 0, q.tl.u = 0, q.tl.v = 1, q.tr.u = 0, q.tr.v = 0;
    return q;
}

// Layers under whatever comes last: a plain quad, a translucent picture, one in another blend.
void layers(eng::Renderer& r, Textures& t) {
    r.addQuad(rectQuad(0, 0, 40, 40, {0, 0, 255, 255}), 0, normal, 0);
    r.addQuad(rectQuad(10, 10, 50, 30), t.translucent, normal, 0);
    r.addQuad(rectQuad(20, 5, 30, 50, {0, 100, 0, 100}), 0, eng::BlendFunc::additive(), 0);
}

// The render target filled opaque, then drawn into as a level's snapshot is.
void snapshot(eng::Renderer& r, Textures& t) {
    r.pushTarget(t.picture->target());
    r.clear(0, 0, 0, 1);
    r.addQuad(rectQuad(8, 8, 30, 30), t.translucent, normal, 0);
    r.popTarget();
}

// The snapshot erased where `erased` lies, then shown over the layers, upside down as a picture.
void erasedThenShown(eng::Renderer& r, Textures& t, const eng::Quad& erased) {
    snapshot(r, t);
    r.pushTarget(t.picture->target());
    r.addQuad(erased, 0, {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, 0);
    r.popTarget();
    layers(r, t);
    r.addQuad(rectQuad(0, 0, 64, 64), t.picture->colorTexture(), normal, 0);
}

const Case kCases[] = {
    {"an opaque quad over the screen hides the layers before it",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64), t.opaque, normal, 0);
         r.addQuad(rectQuad(5, 5, 10, 10, {128, 0, 0, 128}), 0, normal, 0);
     },
     3},
    {"a plain colour of full alpha over the screen hides too",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(-5, -5, 80, 80, {0, 0, 0, 255}), 0, normal, 0);
     },
     3},
    {"the cover drawn lower in global z hides nothing above it",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64), t.opaque, normal, -1);
     },
     0, 1}, // drawn around the opaque layer over it
    {"a cover short of full alpha hides nothing",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64, {254, 254, 254, 254}), t.opaque, normal, 0);
     },
     0},
    {"a translucent picture over the screen hides nothing",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64), t.translucent, normal, 0);
     },
     0},
    {"an additive cover hides nothing",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64), t.opaque, eng::BlendFunc::additive(), 0);
     },
     0},
    {"the alpha-mask program is not opaque",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64), t.opaque, normal, 0, eng::ProgramCache::kAlphaMask);
     },
     0},
    {"a cover half a pixel short of a layer's edge leaves that layer",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 54.5f), t.opaque, normal, 0);
     },
     2, 1}, // drawn in the row left
    {"two opaque halves hide what lies under both",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 32, 64), t.opaque, normal, 0);
         r.addQuad(rectQuad(32, 0, 32, 64, {0, 0, 0, 255}), 0, normal, 0);
     },
     3},
    {"the opaque part of a picture cuts what it partly covers",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64), t.partly, normal, 0);
     },
     1, 2}, // the part is opaque from x 18: the additive layer (20 to 30) lies wholly under it
    {"the opaque part of a picture drawn flipped hides what lies under it",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         eng::Quad q = rectQuad(0, 0, 64, 64);
         std::swap(q.bl.u, q.br.u);
         std::swap(q.tl.u, q.tr.u);
         r.addQuad(q, t.partly, normal, 0);
     },
     1, 2},
    {"the opaque part of a faded picture hides nothing",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64, {250, 250, 250, 250}), t.partly, normal, 0);
     },
     0},
    {"the opaque part of a picture drawn a quarter turned hides what lies under it",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.addQuad(quarterTurned(rectQuad(0, 0, 64, 64)), t.partly, normal, 0);
     },
     2, 1},
    {"a cover of the clip hides what the clip shows",
     [](eng::Renderer& r, Textures& t) {
         r.pushClip(4, 4, 20, 20);
         layers(r, t);
         r.addQuad(rectQuad(4, 4, 20, 20), t.opaque, normal, 0);
         r.popClip();
     },
     3},
    {"an opaque quad in a clip hides and cuts what lies under the clip drawn before it",
     [](eng::Renderer& r, Textures& t) {
         layers(r, t);
         r.pushClip(0, 0, 48, 64);
         r.addQuad(rectQuad(0, 0, 64, 64), t.opaque, normal, 0);
         r.popClip();
     },
     1, 2},
    {"a render target filled opaque, shown over the screen, hides the layers",
     [](eng::Renderer& r, Textures& t) {
         snapshot(r, t);
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64), t.picture->colorTexture(), normal, 0);
     },
     3},
    {"a render target erased after its fill still hides what lies outside what was erased",
     [](eng::Renderer& r, Textures& t) { erasedThenShown(r, t, rectQuad(50, 2, 8, 8)); }, 2,
     1}, // the picture is shown upside down: the erased texels at the top right, over none of the layers;
         // the additive layer reaches into the tiles around them
    {"a render target erased across its middle is drawn around its clear band and cuts what lies under the "
     "rest",
     [](eng::Renderer& r, Textures& t) { erasedThenShown(r, t, rectQuad(0, 16, 64, 32)); }, 0,
     2}, // the picture, and the large layer under its opaque bottom rows
    {"a picture at a place between pixels is drawn in parts around a cover, sampled as the whole",
     [](eng::Renderer& r, Textures& t) {
         r.addQuad(rectQuad(3.3f, 2.7f, 57.1f, 55.9f), t.partly, normal, 0);
         r.addQuad(rectQuad(17.5f, 16.25f, 34, 36), t.opaque, normal, 0);
     },
     0, 1},
    {"likewise in a pass of 48 x 40 points over the 64 x 64 pixels",
     [](eng::Renderer& r, Textures& t) {
         eng::RenderTarget scaled = r.screen();
         scaled.width = 48, scaled.height = 40;
         r.pushTarget(scaled);
         eng::Quad flipped = rectQuad(1.3f, 2.7f, 45.1f, 33.9f);
         std::swap(flipped.bl.u, flipped.br.u);
         std::swap(flipped.tl.u, flipped.tr.u);
         r.addQuad(flipped, t.partly, normal, 0);
         r.addQuad(rectQuad(11.2f, 9.9f, 24, 22), t.opaque, normal, 0);
         r.popTarget();
     },
     0, 1},
    {"a render target erased by a quarter-turned picture is drawn around what its opaque part cleared",
     [](eng::Renderer& r, Textures& t) {
         snapshot(r, t);
         r.pushTarget(t.picture->target());
         // Its opaque part over the lower 46 rows.
         r.addQuad(quarterTurned(rectQuad(0, 0, 64, 64)), t.partly, {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, 0);
         r.popTarget();
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64), t.picture->colorTexture(), normal, 0);
     },
     0, 1}, // the picture, drawn only over the rows its eraser left
    {"a render target cleared transparent hides nothing",
     [](eng::Renderer& r, Textures& t) {
         r.pushTarget(t.picture->target());
         r.clear(0, 0, 0, 0);
         r.popTarget();
         layers(r, t);
         r.addQuad(rectQuad(0, 0, 64, 64), t.picture->colorTexture(), normal, 0);
     },
     1}, // the picture itself: all of it clear, it changes nothing
};

class OpaqueDraw : public veil_test::PixelTest {};

} // namespace

TEST_F(OpaqueDraw, LeavesOutOnlyWhatAnOpaqueQuadHidesAndKeepsThePixels) {
    Textures t;
    t.opaque = texture({200, 10, 30, 255}, {10, 220, 60, 255});
    t.translucent = texture({120, 0, 0, 128}, {0, 90, 0, 255});
    t.picture = eng::FrameBuffer::create(64, 64);
    ASSERT_TRUE(t.picture);
    renderer->setTextureOpaque(t.opaque, true);
    eng::PixelBox parts;
    t.partly = partlyOpaque(parts);
    ASSERT_FALSE(parts.solid.empty());
    renderer->setTextureSolidParts(t.partly, parts.solid, 128, 128);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> shown[2];
        eng::FrameStats stats[2];
        for (int skipping = 0; skipping < 2; ++skipping) {
            renderer->setDrawingEverything(skipping == 0);
            renderer->beginFrame(screen);
            renderer->clear(0.2f, 0.3f, 0.4f, 1);
            c.draw(*renderer, t);
            renderer->endFrame();
            shown[skipping] = gl->readPixels();
            stats[skipping] = renderer->lastFrameStats();
        }
        EXPECT_TRUE(shown[0] == shown[1]) << "the pixels differ with the hidden quads left out";
        EXPECT_EQ(stats[0].hiddenQuads, 0u);
        EXPECT_EQ(stats[0].opaqueQuads, 0u);
        EXPECT_EQ(stats[1].hiddenQuads, c.hidden);
        EXPECT_EQ(stats[1].cutQuads, c.cut);
        EXPECT_EQ(stats[1].quads + stats[1].hiddenQuads, stats[0].quads);
    }
    glDeleteTextures(1, &t.opaque);
    glDeleteTextures(1, &t.translucent);
    glDeleteTextures(1, &t.partly);
}

TEST(OpaquePictures, TheDecoderTellsAPictureOfFullAlphaEverywhere) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> rgba; // 2 x 2
        bool opaque;
    } cases[] = {
        {"every pixel at full alpha", {9, 9, 9, 255, 0, 0, 0, 255, 1, 2, 3, 255, 255, 255, 255, 255}, true},
        {"the last pixel short of it", {9, 9, 9, 255, 0, 0, 0, 255, 1, 2, 3, 255, 255, 255, 255, 254}, false},
        {"one pixel transparent", {0, 0, 0, 0, 0, 0, 0, 255, 1, 2, 3, 255, 255, 255, 255, 255}, false},
        {"all transparent", std::vector<std::uint8_t>(16, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::visibleBox(c.rgba, 2, 2).opaque, c.opaque);
    }
}
