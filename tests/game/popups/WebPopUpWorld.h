#pragma once
// The web pop-ups' test world: the front screens' world and the loopback web service, a plain host layer
// standing in for the opener, and pictures made to catch faults (corners of their own colours, a JPEG, a
// header that claims a huge picture).
#include "engine/render/ImageCodecs.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/LocalWebService.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace veil_test {

using veil_test::FrontWorld;
using veil_test::LocalWebService;

// The colours of the four quarters, top left first (straight alpha): the top-left quarter is half
// transparent, so a copy shows whether its alpha stayed straight.
inline constexpr std::array<std::array<std::uint8_t, 4>, 4> kQuarters = {
    {{200, 40, 40, 128}, {40, 200, 40, 255}, {40, 40, 200, 255}, {230, 230, 40, 255}}};

inline std::vector<std::uint8_t> quartersRGBA(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto& c = kQuarters[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
            std::copy(c.begin(), c.end(), rgba.begin() + (static_cast<std::size_t>(y) * width + x) * 4);
        }
    return rgba;
}

inline std::string quartersPng(int width, int height) {
    const auto rgba = quartersRGBA(width, height);
    std::vector<std::uint8_t> out;
    std::string error;
    eng::codec::encodePNG(width, height, rgba.data(), out, error);
    return std::string(out.begin(), out.end());
}

inline std::string quartersJpeg(int width, int height) {
    const auto rgba = quartersRGBA(width, height);
    std::vector<std::uint8_t> out;
    std::string error;
    eng::codec::encodeJPEG(width, height, rgba.data(), 90, out, error);
    return std::string(out.begin(), out.end());
}

// A small PNG whose header claims side x side pixels (with a correct checksum), as a hostile server sends.
inline std::string claimsToBe(int side) {
    std::string png = LocalWebService::png(4, 4);
    auto put32 = [&png](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<char>(v >> (24 - 8 * i));
    };
    put32(16, static_cast<std::uint32_t>(side)); // IHDR width and height follow the chunk's type
    put32(20, static_cast<std::uint32_t>(side));
    std::uint32_t crc = 0xffffffffu; // over the chunk's type and data (bytes 12..28)
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= static_cast<std::uint8_t>(png[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put32(29, crc ^ 0xffffffffu);
    return png;
}

// A PNG cut off after its first hundred bytes.
inline std::string cutPng() {
    return quartersPng(64, 64).substr(0, 100);
}

// The client with a short time-out, for the rows whose server never answers.
inline eng::HttpSettings shortWait() {
    eng::HttpSettings settings = LocalWebService::clientSettings();
    settings.totalTimeoutMs = 800;
    return settings;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The world, the service (made after the world, gone before it) and a host layer on a running scene.
class WebPopUpWorld {
public:
    explicit WebPopUpWorld(int width = 768, int height = 1024,
                           const eng::HttpSettings& settings = LocalWebService::clientSettings(),
                           DesktopActivity::Options activity = {})
        : world(width, height, activity), web(settings) {
        host = eng::Layer::create();
        auto* scene = eng::Scene::create();
        scene->addChild(host);
        world.start(scene);
        isSplash = true;
    }
    std::filesystem::path data() const { return world.dir() / "data"; }
    bool has(const std::string& file) const { return std::filesystem::exists(data() / file); }
    // The server's address in place of every "@".
    std::string withBase(std::string text) const {
        for (std::size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, web.base());
        return text;
    }
    // Frames until the condition holds; then a few more, so that nothing else is on its way.
    bool settle(const std::function<bool()>& done) {
        const bool held = LocalWebService::frameUntil(done);
        world.frames(6);
        return held;
    }

    FrontWorld world;
    LocalWebService web;
    eng::Layer* host = nullptr;
};

} // namespace veil_test
