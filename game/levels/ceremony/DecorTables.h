#pragma once
// The rows the decorating levels are built from: the scene's pictures in the order they are added, and
// the category buttons with the pictures each one cycles. Slot 0 of both tables is never used, so the
// numbers match the button tags and the pictures' numbers.
#include "game/levels/common/DesignPoint.h"

namespace decor {

// Where a picture stands: on the layer by the level's scale rule (scale minscale), or in its parent
// picture's own coordinates (the parent's scale).
enum class Place {
    ModelAnchored, // (x * scaleX, y * minscale + offset)
    OnLayer,       // (x * scaleX, y * scaleY)
    InParent,      // (x, y) in the parent
    ParentCentre,  // half the parent's content size
};

struct Picture {
    const char* file; // option 1 for a picture that a category cycles
    int parent;       // 0 for the layer, else the number of a picture added before it
    Place place;
    DesignPoint at; // not read for ParentCentre
    int z;
};

// How a tap answers: the spoken praise at once, or next frame a sparkle on the category's first
// picture with "particle.mp3" and the praise.
enum class Answer { PraiseNow, Sparkle };

struct Category {
    const char* button;      // the button's picture
    float buttonX;           // design x of the button; every button stands at y 85
    int pictures[2];         // numbers of the pictures it cycles; 0 when it cycles one
    const char* patterns[2]; // each picture's file with "%d" for the option 1..7
    Answer answer;
};

} // namespace decor
