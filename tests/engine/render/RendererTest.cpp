// The renderer alone, on raw GL textures: batching, global z, blend functions, clipping.
#include "tests/engine/render/PixelTest.h"

namespace {

using veil_test::NearPixel;
using veil_test::Pixel;
using veil_test::rectQuad;

// Makes a one-texel texture and leaves it bound to GL_TEXTURE_2D. The caller owns the returned
// name and must delete it.
GLuint solidTexture(Pixel premultiplied) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Only level 0 is uploaded. GL's default minifying filter expects mipmaps, so without this the
    // texture would be incomplete and would not sample as its colour.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    const std::uint8_t texel[4] = {
        static_cast<std::uint8_t>(premultiplied[0]), static_cast<std::uint8_t>(premultiplied[1]),
        static_cast<std::uint8_t>(premultiplied[2]), static_cast<std::uint8_t>(premultiplied[3])};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    return name;
}

class RendererTest : public veil_test::PixelTest {};

} // namespace

// All quads lie at the same place with global z 0, so their order must survive batching. The
// expected calls are therefore the runs of equal (texture, blend) pairs: a, b, a needs three,
// because joining the two a quads would move one across b.
TEST_F(RendererTest, BatchesConsecutiveQuadsThatShareState) {
    GLuint a = solidTexture({255, 0, 0, 255});
    GLuint b = solidTexture({0, 255, 0, 255});
    const auto normal = eng::BlendFunc::premultiplied();
    struct Case {
        const char* name;
        std::vector<std::pair<GLuint, eng::BlendFunc>> quads;
        unsigned drawCalls;
    } cases[] = {
        {"one texture", {{a, normal}, {a, normal}, {a, normal}}, 1},
        {"alternating textures", {{a, normal}, {b, normal}, {a, normal}}, 3},
        {"runs of textures", {{a, normal}, {a, normal}, {b, normal}, {b, normal}}, 2},
        {"blend change splits", {{a, normal}, {a, eng::BlendFunc::additive()}, {a, normal}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(screen);
        for (auto [texture, blend] : c.quads)
            renderer->addQuad(rectQuad(0, 0, 4, 4), texture, blend, 0);
        // The counts are read only after endFrame, which completes the batches they describe.
        renderer->endFrame();
        EXPECT_EQ(renderer->lastFrameStats().drawCalls, c.drawCalls);
        EXPECT_EQ(renderer->lastFrameStats().quads, c.quads.size());
    }
    glDeleteTextures(1, &a);
    glDeleteTextures(1, &b);
}

// Two stacks side by side: at x 0 to 8 a higher global z must beat a later arrival, and at x 8 to
// 16 equal z must keep arrival order. The second holds only if the sort is stable.
TEST_F(RendererTest, GlobalZDrawsAboveTheVisitingOrder) {
    GLuint red = solidTexture({255, 0, 0, 255});
    GLuint blue = solidTexture({0, 0, 255, 255});
    renderer->addQuad(rectQuad(0, 0, 8, 8), red, eng::BlendFunc::premultiplied(),
                      1); // visited first, global z 1
    renderer->addQuad(rectQuad(0, 0, 8, 8), blue, eng::BlendFunc::premultiplied(), 0); // visited later
    renderer->addQuad(rectQuad(8, 0, 8, 8), blue, eng::BlendFunc::premultiplied(), 0);
    renderer->addQuad(rectQuad(8, 0, 8, 8), red, eng::BlendFunc::premultiplied(), 0); // same z: later wins
    renderer->endFrame();
    EXPECT_THAT(at(2, 2), NearPixel(Pixel{255, 0, 0, 255}, 0));
    EXPECT_THAT(at(10, 2), NearPixel(Pixel{255, 0, 0, 255}, 0));
    // After the sort: blue, blue, red (z 0), red (z 1): two runs, two calls.
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 2u);
    glDeleteTextures(1, &red);
    glDeleteTextures(1, &blue);
}

// Each case clears to an opaque colour, covers the screen with one texel and compares a single
// pixel, alpha included.
TEST_F(RendererTest, BlendFunctionsOnPremultipliedColour) {
    struct Case {
        const char* name;
        Pixel under; // straight colour cleared first (opaque)
        Pixel texel; // premultiplied
        eng::BlendFunc blend;
        // For "normal half", red is 128 + 0 and blue is 0 + 255 * (1 - 128/255) = 127, while alpha
        // is 128 + 127 = 255. "additive" adds the red to the blue already there, and "opaque copy"
        // replaces all four channels, so alpha drops to 128.
        Pixel expected;
    } cases[] = {
        {"normal opaque",
         {0, 0, 255, 255},
         {255, 0, 0, 255},
         eng::BlendFunc::premultiplied(),
         {255, 0, 0, 255}},
        {"normal half",
         {0, 0, 255, 255},
         {128, 0, 0, 128},
         eng::BlendFunc::premultiplied(),
         {128, 0, 127, 255}},
        {"additive", {0, 0, 128, 255}, {255, 0, 0, 255}, eng::BlendFunc::additive(), {255, 0, 128, 255}},
        {"opaque copy", {0, 0, 255, 255}, {0, 128, 0, 128}, eng::BlendFunc::disabled(), {0, 128, 0, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(screen);
        renderer->clear(c.under[0] / 255.f, c.under[1] / 255.f, c.under[2] / 255.f, 1);
        GLuint texture = solidTexture(c.texel);
        renderer->addQuad(rectQuad(0, 0, 64, 64), texture, c.blend, 0);
        // Added quads may wait until here to be drawn, so the texture is deleted only afterwards.
        renderer->endFrame();
        // The tolerance of 1 allows for rounding when colours pass through floats and blending.
        EXPECT_THAT(at(5, 5), NearPixel(c.expected, 1));
        glDeleteTextures(1, &texture);
    }
}

TEST_F(RendererTest, ClipKeepsDrawingInsideItsRectangle) {
    // The clip covers pixels 4 to 7 on both axes, while the quad covers the whole screen. The
    // probes at 2 and 9 lie on either side of it.
    renderer->pushClip(4, 4, 4, 4);
    renderer->addQuad(rectQuad(0, 0, 64, 64), 0, eng::BlendFunc::premultiplied(), 0);
    // The clip is popped before the frame ends, so a queued quad has to keep the clip that was in
    // force when it was added.
    renderer->popClip();
    renderer->endFrame();
    EXPECT_THAT(at(5, 5), NearPixel(Pixel{255, 255, 255, 255}, 0));
    EXPECT_THAT(at(2, 2), NearPixel(Pixel{0, 0, 0, 255}, 0));
    EXPECT_THAT(at(9, 9), NearPixel(Pixel{0, 0, 0, 255}, 0));
}

// A clip's start and end keep their place in the drawing order: global z sorts the quads between them, not
// across them; nested clips intersect and the outer one comes back.
TEST_F(RendererTest, GlobalZSortsOnlyWithinTheRunsBetweenClipChanges) {
    const auto normal = eng::BlendFunc::premultiplied();
    renderer->addQuad(rectQuad(0, 0, 64, 64, {255, 0, 0, 255}), 0, normal, 5);
    renderer->pushClip(0, 0, 32, 64);
    renderer->addQuad(rectQuad(0, 0, 64, 64, {0, 255, 0, 255}), 0, normal, 9);
    renderer->pushClip(0, 0, 64, 16);
    renderer->addQuad(rectQuad(0, 0, 64, 64, {0, 0, 255, 255}), 0, normal, 1);
    renderer->popClip();
    renderer->addQuad(rectQuad(0, 40, 64, 24, {255, 255, 0, 255}), 0, normal, 0);
    renderer->popClip();
    renderer->addQuad(rectQuad(48, 0, 16, 64, {0, 255, 255, 255}), 0, normal, -3);
    renderer->endFrame();
    EXPECT_THAT(at(40, 30), NearPixel(Pixel{255, 0, 0, 255}, 0));   // outside every clip: red alone
    EXPECT_THAT(at(10, 30), NearPixel(Pixel{0, 255, 0, 255}, 0));   // in the first clip
    EXPECT_THAT(at(10, 8), NearPixel(Pixel{0, 0, 255, 255}, 0));    // in both: blue over the green before it
    EXPECT_THAT(at(40, 8), NearPixel(Pixel{255, 0, 0, 255}, 0));    // the inner clip is cut by the outer
    EXPECT_THAT(at(10, 50), NearPixel(Pixel{255, 255, 0, 255}, 0)); // back in the outer clip, over green
    EXPECT_THAT(at(56, 30), NearPixel(Pixel{0, 255, 255, 255}, 0)); // after the clips, lowest z, on top
}

// Quads that cannot change a pixel are never drawn; the others are, and the picture is the same.
TEST_F(RendererTest, QuadsThatCannotShowAreSkipped) {
    const auto normal = eng::BlendFunc::premultiplied();
    const eng::BlendFunc replace{GL_ONE, GL_ZERO}; // transparent still overwrites
    const eng::BlendFunc erase{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
    struct Case {
        const char* name;
        eng::Quad quad;
        eng::BlendFunc blend;
        bool clipped; // drawn inside a clip of (4, 4, 4, 4)
        bool drawn;
    } cases[] = {
        {"on screen", rectQuad(10, 10, 4, 4), normal, false, true},
        {"half off screen", rectQuad(-2, -2, 4, 4), normal, false, true},
        {"off to the left", rectQuad(-8, 10, 4, 4), normal, false, false},
        {"off above", rectQuad(10, 64, 4, 4), normal, false, false},
        {"no width", rectQuad(10, 10, 0, 4), normal, false, false},
        {"transparent", rectQuad(10, 10, 4, 4, {0, 0, 0, 0}), normal, false, false},
        {"transparent eraser", rectQuad(10, 10, 4, 4, {0, 0, 0, 0}), erase, false, false},
        {"transparent replacing", rectQuad(10, 10, 4, 4, {0, 0, 0, 0}), replace, false, true},
        {"inside the clip", rectQuad(5, 5, 2, 2), normal, true, true},
        {"outside the clip", rectQuad(20, 20, 2, 2), normal, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(screen);
        renderer->clear(0, 0, 1, 1);
        if (c.clipped) renderer->pushClip(4, 4, 4, 4);
        renderer->addQuad(c.quad, 0, c.blend, 0);
        if (c.clipped) renderer->popClip();
        renderer->endFrame();
        const eng::FrameStats stats = renderer->lastFrameStats();
        EXPECT_EQ(stats.quads, c.drawn ? 1u : 0u);
        EXPECT_EQ(stats.skippedQuads, c.drawn ? 0u : 1u);
    }
    // The area drawn on the screen, overlaps counted again: what overdraw is measured by (added, so that
    // neither hides the other).
    renderer->beginFrame(screen);
    renderer->addQuad(rectQuad(0, 0, 64, 64), 0, eng::BlendFunc::additive(), 0);
    renderer->addQuad(rectQuad(0, 0, 32, 64), 0, eng::BlendFunc::additive(), 0);
    renderer->endFrame();
    EXPECT_DOUBLE_EQ(renderer->lastFrameStats().screenArea, 64.0 * 64 + 32 * 64);
}

TEST_F(RendererTest, BatchesLargerThanSixteenBitIndicesAreSplitAndAllDrawn) {
    // 20000 one-point quads along the rows of the screen, round it again and again; added, so that none
    // hides another.
    std::vector<eng::Quad> quads;
    for (int i = 0; i < 20000; ++i)
        quads.push_back(rectQuad(static_cast<float>(i % 64), static_cast<float>(i / 64 % 64), 1, 1));
    renderer->addQuads(quads.data(), quads.size(), 0, eng::BlendFunc::additive(), 0);
    renderer->endFrame();
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 2u);
    EXPECT_EQ(renderer->lastFrameStats().quads, 20000u);
    EXPECT_THAT(at(0, 0), NearPixel((Pixel{255, 255, 255, 255}), 0));
    EXPECT_THAT(at(63, 63), NearPixel((Pixel{255, 255, 255, 255}), 0));
}

TEST_F(RendererTest, OffscreenPassesNestAndComeBackToTheScreen) {
    auto offscreen = eng::FrameBuffer::create(8, 8);
    ASSERT_TRUE(offscreen);
    renderer->addQuad(rectQuad(0, 0, 4, 4), 0, eng::BlendFunc::premultiplied(), 0); // queued for the screen
    renderer->pushTarget(offscreen->target());
    renderer->clear(0, 1, 0, 1);
    renderer->addQuad(rectQuad(0, 0, 8, 8, {0, 0, 255, 255}), 0, eng::BlendFunc::premultiplied(), 0);
    renderer->popTarget();
    renderer->addQuad(rectQuad(60, 60, 4, 4), 0, eng::BlendFunc::premultiplied(), 0);
    renderer->endFrame();
    EXPECT_THAT(veil_test::pixelAt(offscreen->readPixels(), 8, 8, 4, 4),
                NearPixel((Pixel{0, 0, 255, 255}), 0));
    EXPECT_THAT(at(1, 1), NearPixel((Pixel{255, 255, 255, 255}), 0));
    EXPECT_THAT(at(62, 62), NearPixel((Pixel{255, 255, 255, 255}), 0));
    EXPECT_THAT(at(30, 30), NearPixel((Pixel{0, 0, 0, 255}), 0)); // the offscreen clear did not reach it
}

// The counts cost a pass over every quad (their area): a frame nobody asked to count keeps none, and the
// pixels are the same either way.
TEST_F(RendererTest, CountsAFrameOnlyWhenAsked) {
    GLuint red = solidTexture({255, 0, 0, 255});
    for (bool counting : {false, true}) {
        SCOPED_TRACE(counting ? "counting" : "not counting");
        renderer->setCountingStats(counting);
        renderer->beginFrame(screen);
        renderer->clear(0, 0, 0, 1);
        renderer->addQuad(rectQuad(0, 0, 8, 8), red, eng::BlendFunc::premultiplied(), 0);
        renderer->addQuad(rectQuad(-20, -20, 4, 4), red, eng::BlendFunc::premultiplied(), 0); // off screen
        renderer->endFrame();
        const eng::FrameStats stats = renderer->lastFrameStats();
        EXPECT_EQ(stats.drawCalls, counting ? 1u : 0u);
        EXPECT_EQ(stats.quads, counting ? 1u : 0u);
        EXPECT_EQ(stats.skippedQuads, counting ? 1u : 0u);
        EXPECT_DOUBLE_EQ(stats.screenArea, counting ? 64.0 : 0.0);
        EXPECT_THAT(at(2, 2), NearPixel(Pixel{255, 0, 0, 255}, 0));
    }
    glDeleteTextures(1, &red);
}

// Programs are found by the number of their name: one added under a new name is the one drawn, an
// unknown name draws with the textured program, and both names stay readable.
TEST_F(RendererTest, FindsProgramsByTheirNamesNumber) {
    eng::ProgramCache& programs = renderer->programs();
    const eng::ProgramName unknown("no such program");
    const eng::ProgramName added("vertex colour only");
    programs.add(added, eng::ProgramCache::vertexShader(), R"(
precision mediump float;
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)");
    EXPECT_EQ(programs.get(unknown), programs.get(eng::ProgramName::textured()));
    ASSERT_NE(programs.get(added), nullptr);
    EXPECT_NE(programs.get(added), programs.get(eng::ProgramName::textured()));
    EXPECT_EQ(eng::ProgramName("vertex colour only"), added);
    EXPECT_EQ(added.str(), "vertex colour only");
    EXPECT_EQ(eng::ProgramName::textured().str(), eng::ProgramCache::kTextured);

    // A transparent texture under the added program still draws its vertex colour.
    GLuint clear = solidTexture({0, 0, 0, 0});
    renderer->addQuad(rectQuad(0, 0, 8, 8, {0, 255, 0, 255}), clear, eng::BlendFunc::premultiplied(), 0,
                      added);
    renderer->addQuad(rectQuad(8, 0, 8, 8, {0, 255, 0, 255}), clear, eng::BlendFunc::premultiplied(), 0);
    renderer->endFrame();
    EXPECT_THAT(at(2, 2), NearPixel(Pixel{0, 255, 0, 255}, 0));
    EXPECT_THAT(at(10, 2), NearPixel(Pixel{0, 0, 0, 255}, 0));
    glDeleteTextures(1, &clear);
}
