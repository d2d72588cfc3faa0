// SDL events as the desktop host sees them, made by hand: no display needed.
#include "engine/host/DesktopInput.h"
#include "engine/host/ViewFit.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Turns each callback into one line of text, so a test can compare a whole sequence of calls,
// including their order and number, with a single EXPECT_EQ. The string stream prints a whole
// float such as 200.0f as "200", which is why the expected logs hold plain integers.
struct Events : eng::HostEvents {
    std::vector<std::string> log;
    void note(const std::string& what, int id, float x, float y) {
        std::ostringstream s;
        s << what << " " << id << " " << x << " " << y;
        log.push_back(s.str());
    }
    void touchBegan(int id, float x, float y) override { note("began", id, x, y); }
    void touchMoved(int id, float x, float y) override { note("moved", id, x, y); }
    void touchEnded(int id, float x, float y) override { note("ended", id, x, y); }
    void touchCancelled(int id, float x, float y) override { note("cancelled", id, x, y); }
    void backKey(bool pressed) override { log.push_back(pressed ? "back down" : "back up"); }
    void enterBackground() override { log.push_back("background"); }
    void enterForeground() override { log.push_back("foreground"); }
    void quitRequested() override { log.push_back("quit"); }
};

// SDL_Event is a union, so motion and button data overlap in memory and only the member that
// belongs to the type may be filled. For a motion event the button argument is ignored.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL reports finger positions as fractions of the window, not as points: (0.5, 0.5) is the middle
// whatever the window's size, while mouse() takes window points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero repeat marks the extra key-down events that SDL sends while a key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// For a size change, data1 and data2 carry the new width and height; the other window events used
// here leave them at zero.
SDL_Event window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

} // namespace

TEST(ViewFit, TheDeviceScreenIsScaledToFitAndCentred) {
    int w = 0, h = 0;
    // Height is the tighter limit here: 1032 / 1920 = 0.5375 is less than 1920 / 1080, so the
    // window takes the full height and the width follows from it.
    eng::fitWindowSize(1080, 1920, 1920, 1032, w, h);
    EXPECT_EQ(h, 1032);
    EXPECT_EQ(w, 580); // 1080 * 1032 / 1920, rounded down
    eng::fitWindowSize(768, 1024, 3840, 2100, w, h);
    EXPECT_EQ(w, 768); // never enlarged past the device
    EXPECT_EQ(h, 1024);

    // The scale is the smaller of 1000 / 768 and 512 / 1024, so 0.5. The screen is then 384 points
    // wide, and half of the remaining 616 gives the left offset of 308.
    const auto fit = eng::ViewFit::fit(768, 1024, 1000, 512); // bars left and right
    EXPECT_FLOAT_EQ(fit.scale, 0.5f);
    EXPECT_FLOAT_EQ(fit.offsetX, 308);
    EXPECT_FLOAT_EQ(fit.offsetY, 0);
    float x = 0, y = 0;
    // toDevice takes off the bar, divides by the scale and flips y against the device height
    // passed as third argument: (308 - 308) / 0.5 = 0 and 1024 - 512 / 0.5 = 0.
    fit.toDevice(308, 512, 1024, x, y); // the window's bottom of the screen's left edge
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0);
    // At the window's top edge the flip gives the full device height, and x is (500 - 308) / 0.5 =
    // 384.
    fit.toDevice(500, 0, 1024, x, y);
    EXPECT_FLOAT_EQ(x, 384);
    EXPECT_FLOAT_EQ(y, 1024);
}

TEST(DesktopInput, MouseAndFingersBecomeTouchesInTheEnginesSpace) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> log;
    };
    // A 768 x 1024 device in a 384 x 512 window: window points are halves of device points, y flipped.
    const Case cases[] = {
        {"a click",
         {mouse(SDL_MOUSEMOTION, 10, 10), mouse(SDL_MOUSEBUTTONDOWN, 100, 412),
          mouse(SDL_MOUSEMOTION, 110, 402), mouse(SDL_MOUSEBUTTONUP, 120, 392)},
         {"began 0 200 200", "moved 0 220 220", "ended 0 240 240"}},
        {"right button and touch-made mouse events are ignored",
         {mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
          mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 1, SDL_TOUCH_MOUSEID),
          mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT)},
         {}},
        {"two fingers get their own ids, a freed id is used again",
         {finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 91, 0.25f, 1.0f),
          finger(SDL_FINGERMOTION, 91, 0.25f, 0.75f), finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
          finger(SDL_FINGERDOWN, 12, 1.0f, 0.0f), mouse(SDL_MOUSEBUTTONDOWN, 0, 0)},
         {"began 0 384 512", "began 1 192 0", "moved 1 192 256", "ended 0 384 512", "began 0 768 1024",
          "began 2 0 1024"}},
        {"a finger's up or move without its down is dropped",
         {finger(SDL_FINGERUP, 5, 0, 0), finger(SDL_FINGERMOTION, 5, 0, 0), mouse(SDL_MOUSEBUTTONUP, 0, 0)},
         {}},
        {"escape and the Android back key are the back key, without repeats",
         {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1), key(SDL_KEYUP, SDLK_ESCAPE),
          key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK), key(SDL_KEYDOWN, SDLK_a)},
         {"back down", "back up", "back down", "back up"}},
        {"focus loss and minimising go to the background once, a held finger is cancelled",
         {mouse(SDL_MOUSEBUTTONDOWN, 0, 512), window(SDL_WINDOWEVENT_FOCUS_LOST),
          window(SDL_WINDOWEVENT_MINIMIZED), mouse(SDL_MOUSEBUTTONUP, 0, 512),
          window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"began 0 0 0", "cancelled 0 0 0", "background", "foreground"}},
        {"a resized window maps points anew",
         {window(SDL_WINDOWEVENT_SIZE_CHANGED, 768, 1024), mouse(SDL_MOUSEBUTTONDOWN, 100, 1024)},
         {"began 0 100 0"}},
        {"closing the window",
         {[] {
             // SDL_QUIT needs no data beyond its type, so the event is built in place.
             SDL_Event e{};
             e.type = SDL_QUIT;
             return e;
         }()},
         {"quit"}},
    };
    // Each case gets its own recorder and input, so a held finger or a background state left by
    // one case can't affect the next.
    for (const Case& c : cases) {
        Events events;
        eng::DesktopInput input(events, 768, 1024);
        input.setWindowSize(384, 512);
        for (const SDL_Event& e : c.events)
            input.handle(e);
        // Comparing the complete log also proves the silences: after focus loss, neither the
        // minimise nor the late button-up may add an entry.
        EXPECT_EQ(events.log, c.log) << c.what;
    }
}
