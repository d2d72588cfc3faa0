// A long headless run of one screen, drawn every frame: the resident set after 5 s of game time and its
// highest value afterwards. Exits with 1 when it rose more than 50 MB above the 5 s figure.
//
//   soak_screens SCREEN [MINUTES] [WIDTHxHEIGHT] [played]
//
// SCREEN is title, map, or a level: face, hair, hand, leg, mehndi1, mehndi2, mehndi3, makeup, dressup,
// stage, palanquin. bench/soak runs them all. With "played" (the face spa) the screen is not still: the
// brush is taken and rubbed over the face, a move every frame, and let go every five seconds.
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/DirectorRendering.h"
#include "engine/host/HeadlessGL.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/shell/navigation/ScreenManager.h"
#include "tests/support/FaceSpaRobot.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/ScriptedPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

// Scans for the VmRSS line, where substr(6) drops the label and stol skips the blanks and stops at
// the unit. Gives -1 when no such line is found.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Holds only the screens opened by a plain ScreenManager call; main deals with title and map
// itself.
const std::map<std::string, void (*)()>& levels() {
    static const std::map<std::string, void (*)()> table = {
        {"face", ScreenManager::onFaceSpa},     {"hair", ScreenManager::onHairSpa},
        {"hand", ScreenManager::onHandSpa},     {"leg", ScreenManager::onLegSpa},
        {"mehndi1", ScreenManager::onMahendi1}, {"mehndi2", ScreenManager::onMahendi2},
        {"mehndi3", ScreenManager::onMahendi3}, {"makeup", ScreenManager::onMakeup},
        {"dressup", ScreenManager::onDressup},  {"stage", ScreenManager::onMandap},
        {"palanquin", ScreenManager::onDoli},
    };
    return table;
}

} // namespace

int main(int argc, char** argv) {
    const std::string screen = argc > 1 ? argv[1] : "title";
    const double minutes = argc > 2 ? std::atof(argv[2]) : 10;
    int width = 768, height = 1024;
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "soak_screens: size must be WIDTHxHEIGHT\n");
        return 2;
    }
    const bool played = argc > 4 && std::string(argv[4]) == "played";
    if (played && screen != "face") {
        std::fprintf(stderr, "soak_screens: only the face spa is played\n");
        return 2;
    }
    if (screen != "title" && screen != "map" && !levels().count(screen)) {
        std::fprintf(stderr, "soak_screens: unknown screen %s\n", screen.c_str());
        return 2;
    }
    long start = 0, highest = 0;
    {
        veil_test::FrontWorld world(width, height, veil_test::offline());
        veil_test::HeadlessScreen gl(width, height);
        if (!gl.ready()) {
            std::fprintf(stderr, "soak_screens: no GL context\n");
            return 2;
        }
        gameStartupHook(nullptr);
        if (!currentApplication()->applicationDidFinishLaunching()) return 2;
        world.advance(3);
        if (screen == "map") ScreenManager::onLevelSelect();
        if (levels().count(screen)) levels().at(screen)();
        const int total = int(minutes * 60 * 60);
        veil_test::ScriptedPlayer player(world);
        auto* face = played ? dynamic_cast<FaceSpa*>(world.topLayer()) : nullptr;
        if (played && !face) {
            world.advance(2);
            face = dynamic_cast<FaceSpa*>(world.topLayer());
        }
        for (int frame = 0; frame < total;) {
            const long before = long(eng::Director::getInstance()->getTotalFrames());
            if (face) {
                veil_test::FaceSpaRobot robot(*face, player);
                robot.take(1);
                const eng::Rect box = face->faceBox()->getBoundingBox();
                player.rubAround({box.getMidX(), box.getMidY()}, box.size.width / 3, 5);
                player.release();
            } else {
                world.frames(1);
            }
            // A played round runs five seconds of frames, a still one a single frame.
            const int ran = int(long(eng::Director::getInstance()->getTotalFrames()) - before);
            const int previous = frame;
            frame += std::max(1, ran);
            if (start == 0 && frame >= 5 * 60) {
                start = highest = residentKiB();
            } else if (start != 0 && frame / 600 != previous / 600) {
                highest = std::max(highest, residentKiB());
            }
        }
        highest = std::max(highest, residentKiB());
        gameShutdown();
    }
    const double grewMB = double(highest - start) / 1024;
    const bool flat = grewMB <= 50;
    std::printf("%-10s %dx%d %.1f min%s: %.0f MB after 5 s, highest %.0f MB (+%.1f MB) %s\n", screen.c_str(),
                width, height, minutes, played ? " played" : "", double(start) / 1024, double(highest) / 1024,
                grewMB, flat ? "flat" : "GREW");
    return flat ? 0 : 1;
}
