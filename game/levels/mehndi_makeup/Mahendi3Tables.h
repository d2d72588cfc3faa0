#pragma once
// Every fixed table of the henna application view: tools, stands, drop homes, the three painting
// stages and the checkpoints on the hands. Positions are design units; slot 0 of the numbered tables
// is never used.
#include "game/levels/common/DesignPoint.h"
#include "game/levels/common/ToolStates.h"

namespace mahendi3 {

inline constexpr float kAnchorK = 622.0f;
inline constexpr int kToolCount = 5;
inline constexpr int kStandCount = 4;
inline constexpr int kCheckpointCount = 136;
inline constexpr int kDropCount = 10;
inline constexpr int kLastStage = 3;

// Tool numbers.
inline constexpr int kShower = 1;
inline constexpr int kTowel = 2;
inline constexpr int kCone = 3;
inline constexpr int kLemon = 4;
inline constexpr int kCotton = 5;

// Stand numbers.
inline constexpr int kTowelStand = 1;
inline constexpr int kConeStand = 2;
inline constexpr int kLemonStand = 3;
inline constexpr int kBowl = 4;

using namespace tool_state;

// A picture on the table at a stretched position.
struct TablePiece {
    const char* image;
    DesignPoint at;
};

inline constexpr TablePiece kTools[kToolCount + 1] = {
    {nullptr, {0, 0}},
    {"mn_shower_2.png", {140, 140}},
    {"towel.png", {568, 95}},
    {"ma3_cone_2.png", {362, 100}},
    {"ma3_lemon_2.png", {350, 80}},
    {"ma3_cotton_1.png", {382, 190}},
};

inline constexpr TablePiece kStands[kStandCount + 1] = {
    {nullptr, {0, 0}},
    {"ma3_towel.png", {568, 95}},
    {"ma3_cone_1.png", {362, 100}},
    {"ma3_lemon_1.png", {384, 100}},
    {"ma3_bowl.png", {372, 145}},
};

// Where the drops start, laid out around the hands; each falls 100 in 5 s.
inline constexpr DesignPoint kDropHomes[kDropCount + 1] = {
    {0, 0},     {147, 920}, {204, 846}, {181, 693}, {254, 610}, {208, 534},
    {561, 954}, {621, 880}, {544, 748}, {596, 649}, {515, 522},
};
inline constexpr float kDropFall = 100;

// The shower: the moves over the hands that wash them, and the checkpoint its spray must reach before
// the drops fall.
inline constexpr int kShowerMoves = 300;
inline constexpr int kShowerTarget = 40;

// The towel's ten wipes.
inline constexpr int kWipesToDry = 10;

// A painting stage, brought in by the Next panel: its stand and tool, the brush's scale from then on
// (times minscale; 0 keeps the one before) and where the brush lies from the finger.
struct Stage {
    int stand;
    int tool;
    float brushScale;
    DesignPoint brushOffset;
};

inline constexpr Stage kStages[kLastStage + 1] = {
    {0, 0, 0.0f, {0, 0}},
    {kConeStand, kCone, 0.0f, {-90, 95}},
    {kLemonStand, kLemon, 2.5f, {0, 0}},
    {kBowl, kCotton, 0.0f, {0, 0}},
};
inline constexpr float kConeBrushScale = 1.5f;

// The checkpoints on the hands, row by row from the wrists down: 1..65 the left hand, 66..136 the
// right.
// clang-format off
inline constexpr DesignPoint kCheckpoints[kCheckpointCount + 1] = {
    {0, 0},
    // 1..6: left wrist
    {122, 980}, {153, 976}, {184, 978}, {215, 980}, {246, 978}, {277, 976},
    // 7..12
    {140, 900}, {170, 900}, {200, 900}, {230, 900}, {260, 900}, {290, 900},
    // 13..18
    {140, 820}, {170, 820}, {200, 820}, {230, 820}, {260, 820}, {290, 820},
    // 19..25: top of the palm
    {110, 740}, {146, 740}, {182, 740}, {218, 740}, {254, 740}, {290, 740}, {326, 740},
    // 26..32
    {104, 660}, {140, 660}, {176, 660}, {212, 660}, {248, 660}, {284, 660}, {320, 660},
    // 33..44: middle of the palm; 40 is the shower's target
    {100, 578}, {118, 578}, {136, 578}, {154, 578}, {172, 578}, {190, 578},
    {209, 578}, {228, 578}, {254, 578}, {280, 578}, {306, 578}, {332, 578},
    // 45..51
    {104, 504}, {136, 504}, {168, 504}, {238, 504}, {270, 504}, {302, 504}, {330, 504},
    // 52..55: fingers
    {145, 430}, {191, 430}, {237, 430}, {283, 430},
    // 56..59
    {145, 370}, {191, 370}, {237, 370}, {283, 370},
    // 60..63: finger tips
    {145, 312}, {191, 312}, {237, 312}, {283, 312},
    // 64..65: thumb side and the palm's foot
    {300, 540}, {206, 504},
    // 66..72: right wrist
    {540, 978}, {571, 976}, {602, 978}, {633, 976}, {664, 978}, {509, 976}, {478, 978},
    // 73..79
    {450, 900}, {490, 900}, {530, 900}, {570, 900}, {610, 900}, {650, 900}, {682, 900},
    // 80..86
    {450, 820}, {490, 820}, {530, 820}, {570, 820}, {610, 820}, {650, 820}, {682, 820},
    // 87..94: top of the palm
    {434, 740}, {470, 740}, {506, 740}, {542, 740}, {578, 740}, {614, 740}, {650, 740}, {682, 740},
    // 95..102
    {434, 660}, {470, 660}, {506, 660}, {542, 660}, {578, 660}, {614, 660}, {650, 660}, {682, 660},
    // 103..112: middle of the palm
    {440, 602}, {466, 602}, {492, 602}, {518, 602}, {546, 602},
    {574, 602}, {602, 602}, {630, 602}, {656, 602}, {682, 602},
    // 113..119
    {450, 530}, {490, 530}, {530, 530}, {570, 530}, {610, 530}, {650, 530}, {682, 530},
    // 120..123: fingers
    {489, 450}, {535, 450}, {581, 450}, {627, 450},
    // 124..127
    {489, 380}, {535, 380}, {581, 380}, {627, 380},
    // 128..131: finger tips
    {489, 310}, {535, 302}, {581, 302}, {627, 310},
    // 132..136: thumb and the palm's outer edge
    {446, 480}, {470, 420}, {650, 440}, {660, 380}, {682, 414},
};
// clang-format on

} // namespace mahendi3
