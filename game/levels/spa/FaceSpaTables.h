#pragma once
// Every fixed table of the face spa: tools, trays, brows, spots, drops, checkpoints, sounds and the
// phases. Positions are design units; slot 0 of the numbered tables is never used.
#include "game/levels/common/DesignPoint.h"
#include "game/levels/common/LevelSounds.h"
#include "game/levels/common/ToolStates.h"

namespace face_spa {

using namespace tool_state;

inline constexpr float kAnchorK = 504.0f;
inline constexpr int kToolCount = 16;
inline constexpr int kTrayCount = 7;
inline constexpr int kCheckpointCount = 71;
inline constexpr int kBrowCount = 10;
inline constexpr int kSpotCount = 7;
inline constexpr int kDropCount = 10;
inline constexpr int kMovesToFinish = 200;

// Tool numbers.
inline constexpr int kSoapApplier = 1;
inline constexpr int kFirstShower = 2;
inline constexpr int kFirstCreamApplier = 3;
inline constexpr int kSecondShower = 4;
inline constexpr int kAcneRemoverTool = 5;
inline constexpr int kNoseStrip = 6;
inline constexpr int kAcneBottleTool = 7;
inline constexpr int kSteamer = 8;
inline constexpr int kLeftPouch = 9;
inline constexpr int kRightPouch = 10;
inline constexpr int kTweezerTool = 11;
inline constexpr int kSecondCreamApplier = 12;
inline constexpr int kLeftSlice = 13;
inline constexpr int kRightSlice = 14;
inline constexpr int kThirdShower = 15;
inline constexpr int kSpray = 16;

// A tray item: picture, where it stands on the layer, the phase that brings it in, its scale on the
// tray (times minscale) and its opacity when it comes in.
struct TrayItem {
    const char* image;
    DesignPoint tray;
    int phase;
    float scale;
    int opacity;
};

inline constexpr TrayItem kTools[kToolCount + 1] = {
    {nullptr, {0, 0}, 0, 0.0f, 0},
    {"soap_applier.png", {266, 200}, 0, 1.0f, 255},
    {"shower_2.png", {594, 269}, 0, 1.0f, 254},
    {"cream_1_applier.png", {195, 251}, 1, 1.0f, 255},
    {"shower_2.png", {594, 269}, 1, 1.0f, 254},
    {"acne_remover.png", {173, 183}, 2, 1.0f, 255},
    {"nose_ani1.png", {387, 207}, 2, 1.0f, 255},
    {"acne_bottle_applier.png", {539, 191}, 2, 1.0f, 255},
    {"steamer.png", {130, 265}, 3, 1.0f, 255},
    {"pouch_left1.png", {380, 184}, 3, 1.0f, 255},
    {"pouch_right1.png", {380, 197}, 3, 1.0f, 255},
    {"tweezer_1.png", {636, 186}, 3, 1.0f, 255},
    {"cream_2_applier.png", {193, 249}, 4, 1.0f, 255},
    {"eye_orange.png", {380, 215}, 4, 0.5f, 255},
    {"eye_orange.png", {462, 215}, 4, 0.5f, 255},
    {"shower_2.png", {594, 269}, 4, 1.0f, 254},
    {"sprey.png", {400, 238}, 5, 1.0f, 255},
};

inline constexpr TrayItem kTrays[kTrayCount + 1] = {
    {nullptr, {0, 0}, 0, 0.0f, 0},
    {"soap_1.png", {153, 256}, 0, 1.0f, 255},
    {"cream_1.png", {162, 240}, 1, 1.0f, 255},
    {"nose_mask.png", {389, 187}, 2, 1.0f, 255},
    {"acne_bottle.png", {627, 232}, 2, 1.0f, 255},
    {"dish_1.png", {373, 195}, 3, 1.0f, 255},
    {"cream_2.png", {162, 240}, 4, 1.0f, 255},
    {"dish_1.png", {423, 195}, 4, 1.0f, 255},
};

// The shower tools and the shower cover each carries until its painting step is done.
inline constexpr int kShowers[] = {kFirstShower, kSecondShower, kThirdShower};

// Brow hairs: picture, position on the model, and the detector's model-anchored position.
struct BrowHair {
    const char* image;
    DesignPoint onModel;
    DesignPoint detector;
};

inline constexpr BrowHair kBrows[kBrowCount + 1] = {
    {nullptr, {0, 0}, {0, 0}},
    {"left_brow1.png", {329, 639}, {349, 635}},
    {"left_brow2.png", {308, 654}, {322, 651}},
    {"left_brow3.png", {282, 660}, {300, 651}},
    {"left_brow4.png", {252, 656}, {278, 648}},
    {"left_brow5.png", {227, 644}, {250, 640}},
    {"right_brow1.png", {419, 638}, {451, 632}},
    {"right_brow2.png", {438, 653}, {471, 644}},
    {"right_brow3.png", {466, 661}, {491, 651}},
    {"right_brow4.png", {498, 656}, {515, 658}},
    {"right_brow5.png", {513, 648}, {541, 654}},
};

// Acne spots: both spot pictures and the marker share the model position; both rows' detectors
// share the model-anchored one.
struct Spot {
    DesignPoint onModel;
    DesignPoint detector;
};

inline constexpr Spot kSpots[kSpotCount + 1] = {
    {{0, 0}, {0, 0}},         {{330, 686}, {351, 689}}, {{422, 715}, {442, 718}}, {{250, 522}, {271, 524}},
    {{296, 484}, {316, 486}}, {{426, 519}, {445, 520}}, {{482, 488}, {502, 490}}, {{381, 394}, {401, 397}},
};

// Drop home positions, model-anchored.
inline constexpr DesignPoint kDropHomes[kDropCount + 1] = {
    {0, 0},     {339, 698}, {411, 703}, {476, 715}, {400, 608}, {288, 508},
    {356, 512}, {430, 526}, {497, 519}, {330, 465}, {428, 474},
};

// Checkpoints of the three painting steps, model-anchored.
inline constexpr DesignPoint kCheckpoints[kCheckpointCount + 1] = {
    {0, 0},     {266, 670}, {296, 684}, {331, 698}, {361, 716}, {392, 734}, {426, 751}, {461, 740},
    {491, 718}, {518, 700}, {249, 654}, {238, 620}, {240, 578}, {250, 546}, {264, 516}, {278, 487},
    {295, 462}, {314, 434}, {338, 411}, {340, 410}, {396, 388}, {421, 398}, {448, 417}, {471, 436},
    {492, 458}, {509, 488}, {526, 523}, {550, 570}, {560, 609}, {558, 644}, {558, 672}, {534, 672},
    {330, 663}, {361, 680}, {394, 698}, {432, 709}, {467, 698}, {495, 674}, {374, 636}, {409, 665},
    {453, 666}, {384, 599}, {420, 628}, {382, 556}, {410, 588}, {294, 530}, {310, 492}, {328, 528},
    {345, 505}, {357, 535}, {388, 524}, {414, 552}, {414, 506}, {446, 536}, {446, 496}, {482, 507},
    {500, 530}, {327, 468}, {362, 490}, {391, 484}, {342, 434}, {381, 414}, {470, 536}, {378, 662},
    {422, 730}, {434, 684}, {542, 544}, {452, 638}, {273, 654}, {305, 665}, {358, 654}, {398, 634},
};

// Eye targets (1 left, 2 right) and the slots where an orange slice lies, model-anchored.
inline constexpr DesignPoint kEyeTargets[3] = {{0, 0}, {286, 539}, {501, 539}};
inline constexpr DesignPoint kEyeSlots[3] = {{0, 0}, {310, 600}, {486, 600}};

// Painting steps: the tool, its brush (0 soap brush, 1 cream brush), the brush offset from the
// touch (x times scaleX, y times minscale), the mask picture, the overlay the step hides and the
// shower it makes pickable.
struct PaintStep {
    int phase;
    int tool;
    int brush;
    DesignPoint brushOffset;
    const char* maskImage;
    const char* hiddenOverlay;
    int shower;
};

inline constexpr PaintStep kPaintSteps[] = {
    {0, kSoapApplier, 0, {0, 0}, "mask_0.png", "face_dirt.png", kFirstShower},
    {1, kFirstCreamApplier, 1, {-45, 85}, "mask_1.png", nullptr, kSecondShower},
    {4, kSecondCreamApplier, 1, {-45, 85}, "mask_2.png", "face_tan.png", kThirdShower},
};

inline constexpr const char* kBrushImages[2] = {"eating.png", "cream_applier_brush.png"};

// Tip-detector steps: the tool, where its tip lies from the touch (x times scaleX, y times minscale)
// and how many targets it has.
struct TipStep {
    int tool;
    DesignPoint tipOffset;
    int goal;
};

inline constexpr TipStep kAcneRemover = {kAcneRemoverTool, {-85, 50}, kSpotCount};
inline constexpr TipStep kAcneBottle = {kAcneBottleTool, {-55, 20}, kSpotCount};
inline constexpr TipStep kTweezer = {kTweezerTool, {-75, 40}, kBrowCount};

// The level's own table of delayed sounds (only code 99, stop all, is called).
inline constexpr SoundCode kDelaySounds[] = {
    {1, "pour_milk.mp3", true},
    {2, "add_powder.mp3", true},
    {3, "whoo_came.mp3", false},
    {4, "stir_1.mp3", false},
};

} // namespace face_spa
