#pragma once
// Turns SDL's events into the application's: mouse and touch become touches (the mouse is one finger,
// every finger has its own id, the lowest one free), Escape and the Android back key become the back
// key, and losing focus or being minimised sends the application to the background.
#include "engine/host/HostEvents.h"
#include "engine/host/ViewFit.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

class DesktopInput {
public:
    DesktopInput(HostEvents& events, int deviceW, int deviceH);

    // The window's size in points (mouse coordinates), when it is created or resized.
    void setWindowSize(int width, int height);
    void handle(const SDL_Event& event);

private:
    struct Finger {
        bool mouse;
        SDL_FingerID finger;
        int id;
        float x, y; // where it was last seen
    };
    // The events of one pointer, the mouse or a finger: its id is claimed on down, freed on up.
    void pointer(Uint32 phase, bool mouse, SDL_FingerID finger, float windowX, float windowY);
    Finger* find(bool mouse, SDL_FingerID finger);
    void point(float windowX, float windowY, float& x, float& y) const;
    void background(bool inBackground);
    void cancelAll();

    HostEvents& events_;
    int deviceW_, deviceH_;
    int windowW_ = 1, windowH_ = 1;
    ViewFit fit_;
    std::vector<Finger> down_;
    bool inBackground_ = false;
};

} // namespace eng
