// A headless screen, a renderer on it, and pixel reads in scene coordinates (origin lower left).
#pragma once

#include "engine/host/HeadlessGL.h"
#include "engine/render/Renderer.h"
#include "tests/support/HeadlessScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace veil_test {

using Pixel = std::array<int, 4>;

// Pixel (x, y) of a picture stored top row first, with y counted up from the bottom.
inline Pixel pixelAt(const std::vector<std::uint8_t>& rgba, int width, int height, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// An upright rectangle in the target's points, the whole texture over it, of one premultiplied colour.
inline eng::Quad rectQuad(float x, float y, float w, float h, Pixel premultiplied = {255, 255, 255, 255}) {
    eng::Quad q;
    auto set = [&](eng::Vertex& v, float vx, float vy, float u, float tv) {
        v.x = vx;
        v.y = vy;
        v.u = u;
        v.v = tv;
        v.r = static_cast<std::uint8_t>(premultiplied[0]);
        v.g = static_cast<std::uint8_t>(premultiplied[1]);
        v.b = static_cast<std::uint8_t>(premultiplied[2]);
        v.a = static_cast<std::uint8_t>(premultiplied[3]);
    };
    set(q.bl, x, y, 0, 1);
    set(q.br, x + w, y, 1, 1);
    set(q.tl, x, y + h, 0, 0);
    set(q.tr, x + w, y + h, 1, 0);
    return q;
}

MATCHER_P2(NearPixel, expected, tolerance, "") {
    for (int i = 0; i < 4; ++i)
        if (std::abs(arg[i] - expected[i]) > tolerance) return false;
    return true;
}

class PixelTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    void SetUp() override {
        headless = std::make_unique<HeadlessScreen>(kWidth, kHeight);
        ASSERT_TRUE(headless->ready()) << headless->error();
        gl = &headless->gl();
        renderer = &headless->renderer();
        screen = headless->target();
        renderer->beginFrame(screen);
        renderer->clear(0, 0, 0, 1);
    }
    void TearDown() override { headless.reset(); }
    Pixel at(int x, int y) { return pixelAt(gl->readPixels(), kWidth, kHeight, x, y); }

    std::unique_ptr<HeadlessScreen> headless; // the tests' one headless screen
    eng::HeadlessGL* gl = nullptr;
    eng::Renderer* renderer = nullptr;
    eng::RenderTarget screen;
};

} // namespace veil_test
