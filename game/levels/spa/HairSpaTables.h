#pragma once
// Every fixed table of the hair spa: tools, the phases' tool pairs, leaves, lice, drops, the scissor
// path and sounds. Positions are design units; slot 0 of the numbered tables is never used.
#include "game/levels/common/DesignPoint.h"
#include "game/levels/common/LevelSounds.h"
#include "game/levels/common/ToolStates.h"

namespace hair_spa {

inline constexpr float kAnchorK = 478.0f;
inline constexpr int kToolCount = 7;
inline constexpr int kLeafCount = 5;
inline constexpr int kLouseCount = 5;
inline constexpr int kDropCount = 10;
inline constexpr int kCutPieceCount = 3;
inline constexpr int kLastPhase = 3;

// Tool numbers.
inline constexpr int kMagnifier = 1;
inline constexpr int kShampoo = 2;
inline constexpr int kFirstShower = 3;
inline constexpr int kConditioner = 4;
inline constexpr int kSecondShower = 5;
inline constexpr int kScissors = 6;
inline constexpr int kDryer = 7;

using namespace tool_state;

// A tool on the table: picture, stretched position, scale at creation (times minscale) and opacity.
struct Tool {
    const char* image;
    DesignPoint tray;
    float scale;
    int opacity;
};

inline constexpr Tool kTools[kToolCount + 1] = {
    {nullptr, {0, 0}, 0.0f, 0},
    {"hs_magni_glas.png", {384, 105}, 1.0f, kNotYet},
    {"hs_shampoo.png", {188, 170}, 0.0f, kUsed},
    {"mn_shower_2.png", {592, 160}, 0.0f, kUsed},
    {"hs_conditioner.png", {188, 170}, 0.0f, kUsed},
    {"mn_shower_2.png", {592, 160}, 0.0f, kUsed},
    {"hs_scissor.png", {192, 125}, 0.0f, kUsed},
    {"hs_dryer.png", {545, 150}, 0.0f, kUsed},
};

// What each Next-panel tap brings in: two tools grown to minscale in 0.3 s, the first one pickable, the
// second waiting until the first one's step is done.
struct PhaseTools {
    int first;
    int second;
};

inline constexpr PhaseTools kPhaseTools[kLastPhase + 1] = {
    {kMagnifier, 0}, // at creation
    {kShampoo, kFirstShower},
    {kConditioner, kSecondShower},
    {kScissors, kDryer},
};

// A washing phase: its bottle and shower, the foam pictures, and whether the rub also fades the dirt.
struct Wash {
    int phase;
    int bottle;
    int shower;
    const char* blobImage;
    const char* layerImage;
    bool fadesDirt;
};

inline constexpr Wash kWashes[] = {
    {1, kShampoo, kFirstShower, "hs_hair_shampoo.png", "hs_hair_shampoo_1.png", true},
    {2, kConditioner, kSecondShower, "hs_hair_conditioner.png", "hs_hair_conditioner_1.png", false},
};

// Leaves, at local positions on the model.
inline constexpr DesignPoint kLeaves[kLeafCount + 1] = {
    {0, 0}, {228, 806}, {385, 735}, {180, 626}, {377, 534}, {226, 432},
};

// Lice, at local positions on the zoom view, with their rotation (degrees) and flip in x.
struct Louse {
    DesignPoint at;
    float rotation;
    bool flippedX;
};

inline constexpr Louse kLice[kLouseCount + 1] = {
    {{0, 0}, 0, false},    {{167, 368}, 0, false},  {{348, 393}, -20, false},
    {{142, 226}, 0, true}, {{337, 278}, -90, true}, {{288, 110}, 50, false},
};

// Drop start positions, fitted.
inline constexpr DesignPoint kDropStarts[kDropCount + 1] = {
    {0, 0},     {282, 808}, {418, 850}, {258, 678}, {386, 722}, {491, 700},
    {242, 567}, {342, 594}, {480, 564}, {292, 462}, {424, 448},
};
// How far a drop falls in its loop, times scaleY.
inline constexpr float kDropFall = 100.0f;

// Scissor points, fitted: the start and the targets of the two turns, and the ends of the three cuts.
inline constexpr DesignPoint kScissorTurnPoints[4] = {{0, 0}, {568, 344}, {210, 388}, {386, 910}};
inline constexpr DesignPoint kScissorCutPoints[4] = {{0, 0}, {255, 332}, {348, 880}, {552, 386}};

// The scissor path after the start at turn point 1: each segment moves to its point in its time; a cut
// hides its cut-hair piece at its end; a turn sets the particles' rotation at its start and turns the
// scissors together with the move. The last cut also stops the particles' emission.
struct ScissorSegment {
    DesignPoint to;
    float seconds;
    int hidesPiece;         // 0 for a turn
    float turnTo;           // turn segments only
    float turnSeconds;      // turn segments only
    float particleRotation; // turn segments only
};

inline constexpr ScissorSegment kScissorPath[] = {
    {kScissorCutPoints[1], 5.0f, 1, 0, 0, 0}, {kScissorTurnPoints[2], 1.0f, 0, 100.0f, 0.7f, -100.0f},
    {kScissorCutPoints[2], 5.0f, 2, 0, 0, 0}, {kScissorTurnPoints[3], 1.0f, 0, -110.0f, 0.7f, 110.0f},
    {kScissorCutPoints[3], 5.0f, 3, 0, 0, 0},
};

// Offsets from the touch point (x times scaleX, y times minscale).
inline constexpr DesignPoint kSprayBoxAtPick = {-130, -70};
inline constexpr DesignPoint kShowerParticlesOnMove = {-10, 40};
inline constexpr DesignPoint kSprayBoxOnMove = {-140, -100};
inline constexpr DesignPoint kDryerTip = {-70, 20};

// The level's own table of delayed sounds (only code 99, stop all, is called).
inline constexpr SoundCode kDelaySounds[] = {
    {1, "pour_milk.mp3", true},
    {2, "Water_Drop_Sound.mp3", false},
    {3, "add_powder.mp3", true},
    {4, "stir_1.mp3", false},
};

} // namespace hair_spa
