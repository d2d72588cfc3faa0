/*
 * Translates SDL events into calls on HostEvents. Mouse and finger events meet in pointer(), which
 * keeps the pressed pointers in down_ and gives each a small id, while positions go through fit_
 * from window to device coordinates. Going to the background cancels whatever is still down before
 * the application is told.
 */
#include "engine/host/DesktopInput.h"

#include <algorithm>

namespace eng {

DesktopInput::DesktopInput(HostEvents& events, int deviceW, int deviceH)
    : events_(events), deviceW_(deviceW), deviceH_(deviceH) {
    setWindowSize(deviceW, deviceH);
}

void DesktopInput::setWindowSize(int width, int height) {
    // A size of at least 1 keeps a collapsed window from giving the fit a zero to work with.
    windowW_ = std::max(1, width);
    windowH_ = std::max(1, height);
    fit_ = ViewFit::fit(deviceW_, deviceH_, windowW_, windowH_);
}

void DesktopInput::point(float windowX, float windowY, float& x, float& y) const {
    fit_.toDevice(windowX, windowY, deviceH_, x, y);
}

DesktopInput::Finger* DesktopInput::find(bool mouse, SDL_FingerID finger) {
    for (Finger& f : down_)
        if (f.mouse == mouse && (mouse || f.finger == finger)) return &f;
    return nullptr;
}

void DesktopInput::pointer(Uint32 phase, bool mouse, SDL_FingerID finger, float windowX, float windowY) {
    float x = 0, y = 0;
    point(windowX, windowY, x, y);
    Finger* f = find(mouse, finger);
    if (phase == SDL_FINGERDOWN) {
        if (f) return;
        // Takes the lowest id not in use: with 0 and 2 down, the next pointer becomes 1.
        int id = 0;
        while (std::any_of(down_.begin(), down_.end(), [&](const Finger& g) { return g.id == id; }))
            ++id;
        down_.push_back({mouse, finger, id, x, y});
        events_.touchBegan(id, x, y);
    } else if (!f) {
        // Reached by mouse motion with no button held, and by the late release of a pointer that
        // cancelAll() already dropped.
        return;
    } else if (phase == SDL_FINGERMOTION) {
        // Remembered because a cancel has no position of its own and reports the last one seen.
        f->x = x;
        f->y = y;
        events_.touchMoved(f->id, x, y);
    } else {
        // Copied first, since erasing from down_ leaves f dangling.
        const int id = f->id;
        std::erase_if(down_, [&](const Finger& g) { return g.id == id; });
        events_.touchEnded(id, x, y);
    }
}

void DesktopInput::cancelAll() {
    // Walks a copy, so the loop holds even if a callback leads to a change in down_.
    for (const Finger& f : std::vector<Finger>(down_))
        events_.touchCancelled(f.id, f.x, f.y);
    down_.clear();
}

void DesktopInput::background(bool inBackground) {
    // One switch away can bring several SDL events, such as focus lost and then minimised; only
    // the first gets through. The flag starts false, so the shown and focus events at start-up do
    // not report a return to the foreground.
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    if (inBackground) {
        cancelAll(); // a finger held while the window goes away never comes up in it
        events_.enterBackground();
    } else {
        events_.enterForeground();
    }
}

void DesktopInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as a mouse; those come through the finger events below.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        pointer(e.type == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN : SDL_FINGERUP, true, 0, e.button.x,
                e.button.y);
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        pointer(SDL_FINGERMOTION, true, 0, e.motion.x, e.motion.y);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Finger positions are 0..1 across the window.
        pointer(e.type, false, e.tfinger.fingerId, e.tfinger.x * windowW_, e.tfinger.y * windowH_);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
            e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
            // Holding the key down makes SDL repeat the press; the application hears one press and
            // one release.
            if (e.type == SDL_KEYDOWN && e.key.repeat) return;
            events_.backKey(e.type == SDL_KEYDOWN);
        }
        return;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        // Later pointer positions must be mapped with the new size, or touches would land beside
        // what is drawn.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setWindowSize(e.window.data1, e.window.data2);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            background(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            background(false);
            break;
        default:
            break;
        }
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        background(true);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        background(false);
        return;
    case SDL_QUIT:
        events_.quitRequested();
        return;
    default:
        return;
    }
}

} // namespace eng
