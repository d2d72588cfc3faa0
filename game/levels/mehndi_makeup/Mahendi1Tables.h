#pragma once
// Every fixed table of the henna paste view: its sprites in creation order, and one row per tool step
// with the tool, the moves that bring it in, the hint points and the held and rest pictures.
#include "game/levels/common/DesignPoint.h"

namespace mahendi1 {

inline constexpr float kAnchorK = 192.0f;
inline constexpr int kStepCount = 6;

// Tool state by tag (not by opacity, as in the care levels): pickable, delivered.
inline constexpr int kPickableTag = 10;
inline constexpr int kDeliveredTag = 9;
// The paste in its bowl: the spoon has taken one spoonful of it, or two.
inline constexpr int kOneSpoonfulTag = 10;
inline constexpr int kTwoSpoonfulsTag = 8;

// The view's nodes, in creation order (siblings of one z order draw in this order).
enum Part {
    kBackground,
    kTable,
    kBottomStrip,
    // The hint hands come here, from the level template.
    kHorizontalMarker,
    kSpotMarker,
    kPot,
    kPotPaste,
    kPotLeaves,
    kPestleInPot,
    kTapHint,
    kPotFront,
    kLeafBowl,
    kLeafPicture,
    kLeafBowlFront,
    kLeafShower,
    kPestle,
    kPasteBowl,
    kPaste,
    kTeaLayer,
    kOilLayer,
    kStirringSpoon,
    kPasteBowlFront,
    kTeaCup,
    kTeaStream,
    kOilBottle,
    kBottleTop,
    kOilDrop1,
    kOilDrop2,
    kOilDrop3,
    kCone,
    kConeFilling,
    kConeFront,
    kScoopSpoon,
    kSpoonFilling,
    kDropZone,
    kPartCount,
    kLayer = -1
};
// The last part the decor makes before the hint hands.
inline constexpr int kLastDecorPart = kBottomStrip;

// Where a part is placed and how its scale column reads.
enum class Place {
    Stretched, // (x x scaleX, y x scaleY), scaled by scaleX by scaleY
    OnLayer,   // (x x scaleX, y x scaleY), scale times minscale
    Anchored,  // (x x scaleX, y x minscale + offset), scale times minscale
    Local,     // (x, y) in the parent's picture, scale as it stands
    Centre,    // the parent picture's centre moved by (x, y), scale as it stands
};

enum class Start { Shown, Hidden, Clear, Stopped };

struct SpritePart {
    Part part;
    const char* file; // a .plist file is a particle system
    Part parent;
    Place place;
    DesignPoint at;
    float scale;
    int z;
    Start start;
    float rotation;
};

inline constexpr SpritePart kSprites[kPartCount] = {
    {kBackground, "ma1_bg.png", kLayer, Place::Stretched, {384, 512}, 1, 0, Start::Shown, 0},
    {kTable, "ma1_table.png", kLayer, Place::Stretched, {384, 192}, 1, 0, Start::Shown, 0},
    {kBottomStrip, "block_portraint.png", kLayer, Place::Stretched, {384, 50}, 1, 0, Start::Shown, 0},
    {kHorizontalMarker,
     "detect_hotizontal.png",
     kLayer,
     Place::Anchored,
     {295, 515},
     1,
     16,
     Start::Hidden,
     0},
    {kSpotMarker, "detectSpr_img.png", kLayer, Place::OnLayer, {502, 394}, 0.3f, 17, Start::Hidden, 0},
    {kPot, "ma1_pot_back.png", kLayer, Place::OnLayer, {253, 302}, 1, 0, Start::Shown, 0},
    {kPotPaste, "ma1_pot_powder.png", kPot, Place::Centre, {0, 0}, 1, 0, Start::Clear, 0},
    {kPotLeaves, "ma1_pot_leaf.png", kPot, Place::Centre, {0, 0}, 1, 0, Start::Clear, 0},
    {kPestleInPot, "ma1_hammer_2.png", kPot, Place::Local, {200, 314}, 1, 0, Start::Hidden, 0},
    {kTapHint, "Indication_Hand_Anim_1.png", kPestleInPot, Place::Centre, {0, 30}, 0.7f, 0, Start::Hidden, 0},
    {kPotFront, "ma1_pot_front.png", kPot, Place::Centre, {0, 0}, 1, 0, Start::Shown, 0},
    {kLeafBowl, "ma1_bowl_back.png", kLayer, Place::Anchored, {1799, 190}, 1, 0, Start::Shown, 0},
    {kLeafPicture, "ma1_bowl_leaf.png", kLeafBowl, Place::Centre, {0, 0}, 1, 0, Start::Shown, 0},
    {kLeafBowlFront, "ma1_bowl_front.png", kLeafBowl, Place::Centre, {0, 0}, 1, 0, Start::Shown, 0},
    {kLeafShower, "MahendiLeaf.plist", kLeafBowl, Place::Local, {46, 115}, 1, 0, Start::Stopped, 50},
    {kPestle, "ma1_hammer_1.png", kLayer, Place::Anchored, {1832, 294}, 1, 0, Start::Shown, 0},
    {kPasteBowl, "ma2_bowl_back.png", kLayer, Place::Anchored, {-599, 250}, 1, 0, Start::Shown, 0},
    {kPaste, "ma2_bowl_powder.png", kPasteBowl, Place::Centre, {0, 0}, 1, 0, Start::Shown, 0},
    {kTeaLayer, "ma2_bowl_tea_water.png", kPasteBowl, Place::Centre, {0, 0}, 1, 0, Start::Clear, 0},
    {kOilLayer, "ma2_bowl_oil.png", kPasteBowl, Place::Centre, {0, 0}, 1, 0, Start::Clear, 0},
    {kStirringSpoon, "ma2_spoon.png", kPasteBowl, Place::Local, {2024, 250}, 1, 0, Start::Hidden, 0},
    {kPasteBowlFront, "ma2_bowl_front.png", kPasteBowl, Place::Centre, {0, 0}, 1, 0, Start::Shown, 0},
    {kTeaCup, "ma2_tea_water_1.png", kLayer, Place::Anchored, {1840, 250}, 1, 0, Start::Shown, 0},
    {kTeaStream, "CoffeeParticle1.plist", kTeaCup, Place::Local, {3, 182}, 1, 0, Start::Stopped, 90},
    {kOilBottle, "ma2_nilgiri_3.png", kLayer, Place::Anchored, {1840, 250}, 1, 0, Start::Shown, 0},
    {kBottleTop, "ma2_nilgiri_4.png", kOilBottle, Place::Centre, {0, 0}, 1, 0, Start::Shown, 0},
    {kOilDrop1, "ma2_drop.png", kOilBottle, Place::Local, {4, 195}, 0.6f, 0, Start::Hidden, 90},
    {kOilDrop2, "ma2_drop.png", kOilBottle, Place::Local, {4, 195}, 0.6f, 0, Start::Hidden, 90},
    {kOilDrop3, "ma2_drop.png", kOilBottle, Place::Local, {4, 195}, 0.6f, 0, Start::Hidden, 90},
    {kCone, "ma2_cone_back.png", kLayer, Place::Anchored, {-500, 455}, 1, 0, Start::Shown, 0},
    {kConeFilling, "ma2_cone_henna.png", kCone, Place::Centre, {0, 0}, 0, 0, Start::Shown, 0},
    {kConeFront, "ma2_cone_front.png", kCone, Place::Centre, {0, 0}, 1, 0, Start::Shown, 0},
    {kScoopSpoon, "ma2_spoon.png", kLayer, Place::Anchored, {1820, 375}, 1, 0, Start::Shown, 0},
    {kSpoonFilling, "ma2_spoon_2.png", kScoopSpoon, Place::Centre, {0, 0}, 1, 0, Start::Hidden, 0},
    {kDropZone, "detectDiff.png", kLayer, Place::Anchored, {292, 375}, 0.9f, 90, Start::Hidden, 0},
};

// Where a tool entry's move goes: (x x scaleX, y x minscale + offset); x x scaleX at the node's own y;
// or a point in the paste bowl's picture.
enum class Target { Anchored, OwnY, InPasteBowl };

// One move of a tool entry: the node waits, then moves there in the time (0: placed at once). The
// moves of one node run one after the other; the hint step follows the last row's node.
struct EntryMove {
    Part node;
    float wait;
    DesignPoint to;
    float seconds;
    Target target;
};

inline constexpr int kMaxEntryMoves = 5;

struct ToolStep {
    Part tool;
    EntryMove moves[kMaxEntryMoves];
    int moveCount;
    DesignPoint hint;   // the hint hand over the tool, anchored
    DesignPoint target; // the hint hand over the target once the tool is taken, anchored
    const char* heldPicture;
    const char* restPicture;
};

// Slot 0 is never used.
inline constexpr ToolStep kSteps[kStepCount + 1] = {
    {kLayer, {}, 0, {0, 0}, {0, 0}, nullptr, nullptr},
    {kLeafBowl,
     {{kLeafBowl, 0, {599, 190}, 0.7f, Target::Anchored}},
     1,
     {600, 320},
     {250, 560},
     "ma1_bowl_back_1.png",
     "ma1_bowl_back.png"},
    {kPestle,
     {{kPestle, 0, {632, 294}, 0.7f, Target::Anchored}},
     1,
     {632, 495},
     {250, 560},
     nullptr,
     nullptr},
    {kTeaCup,
     {{kPot, 0, {-600, 0}, 0.7f, Target::OwnY},
      {kPasteBowl, 0.7f, {285, 250}, 0.7f, Target::Anchored},
      {kTeaCup, 0.7f, {640, 250}, 0.7f, Target::Anchored}},
     3,
     {632, 455},
     {260, 460},
     "ma2_tea_water_2.png",
     "ma2_tea_water_1.png"},
    {kOilBottle,
     {{kOilBottle, 0, {640, 250}, 0.7f, Target::Anchored}},
     1,
     {632, 455},
     {260, 460},
     "ma2_nilgiri_2.png",
     "ma2_nilgiri_1.png"},
    {kStirringSpoon,
     {{kStirringSpoon, 0, {224, 300}, 0.7f, Target::InPasteBowl},
      {kStirringSpoon, 0, {224, 250}, 0.3f, Target::InPasteBowl}},
     2,
     {260, 440},
     {250, 560},
     "ma2_spoon_1.png",
     "ma2_spoon.png"},
    {kScoopSpoon,
     {{kDropZone, 0, {255, 660}, 0, Target::Anchored},
      {kPot, 0, {-600, 0}, 0.7f, Target::OwnY},
      {kPasteBowl, 0.7f, {555, 250}, 0.7f, Target::Anchored},
      {kScoopSpoon, 0.7f, {620, 375}, 0.7f, Target::Anchored},
      {kCone, 0.7f, {200, 455}, 0.7f, Target::Anchored}},
     5,
     {632, 455},
     {200, 660},
     nullptr,
     nullptr},
};

// Step 5: the paste bowl's picture points where the stirring spoon follows the finger.
inline constexpr float kStirLeft = 128, kStirRight = 330, kStirBottom = 178, kStirTop = 276;
inline constexpr int kStirCounts = 60;

// Step 5: the paste's picture at a stir count.
struct StirPicture {
    int count;
    const char* paste;
};
inline constexpr StirPicture kStirPictures[] = {
    {1, "ma2_bowl_ani_1.png"},  {15, "ma2_bowl_ani_2.png"}, {30, "ma2_bowl_ani_3.png"},
    {45, "ma2_bowl_ani_4.png"}, {60, "ma2_bowl_ani_5.png"},
};

// Step 2: the pot's leaves and paste after each landing of the pestle, and whether the tapping hint
// comes back.
struct Landing {
    int leaves;
    int paste;
    bool hintAgain;
};
inline constexpr int kLandingCount = 3;
inline constexpr Landing kLandings[kLandingCount + 1] = {
    {255, 0, true}, {200, 50, true}, {150, 150, true}, {0, 255, false}};

// Step 4: the oil layer's opacity after each drop.
inline constexpr int kOilOpacities[3] = {100, 180, 255};

} // namespace mahendi1
