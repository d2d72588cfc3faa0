/*
 * Supplies LimbSpa with its numbers and picture names as compile-time constants, without any
 * logic. The shared tables feed addTray, addLimbs and the pour points, while the scene reaches the
 * rest through the one Level it was given. Entries are tied together by index: a tool number picks
 * its row in kTools, and a nail number decides its limb and its picture. Counts and table lengths
 * have to change together, because the loops trust the counts.
 */
#pragma once
// Every fixed table of the hand and leg spas: what both levels share (tools, props, pour points,
// offsets, sounds) and, per level, the pictures, the points on the limbs that differ, the nails, the
// drop starts, the soap bubbles and the wax checkpoints. Positions are design units; slot 0 of the
// numbered tables is never used; limb tables are indexed by limb 1 (left) and 2 (right).
#include "game/levels/common/DesignPoint.h"
#include "game/levels/common/LevelSounds.h"
#include "game/levels/common/ToolStates.h"

namespace limb_spa {

inline constexpr float kAnchorK = 666.0f;
// The counts leave out slot 0, so arrays are sized count + 1 and loops run from 1 up to and
// including the count.
inline constexpr int kToolCount = 7;
inline constexpr int kPropCount = 3;
// Must stay twice kNailsPerLimb: addNails puts numbers 1 to 5 on limb 1 and gives the rest to limb
// 2, with pictures 6 - 5 = 1 up to 10 - 5 = 5.
inline constexpr int kNailCount = 10;
inline constexpr int kNailsPerLimb = 5;
inline constexpr int kDropCount = 10;
// Two limbs of kCheckpointsPerLimb each, 2 x 35 = 70. Both levels use this number, so a checkpoint
// table needs 71 entries with slot 0.
inline constexpr int kCheckpointCount = 70;
inline constexpr int kCheckpointsPerLimb = 35;
// Sizes the bubble array and must be at least the largest bubbleCount, now the leg's 180. A longer
// table without a higher value here would make addSprites write past the array.
inline constexpr int kMaxBubbleCount = 180;
inline constexpr int kLastPhase = 3;

// Tool numbers.
inline constexpr int kSoap = 1;
// These numbers are positions in kTools and in the scene's tools_ array, so renumbering a tool
// means moving its row as well.
inline constexpr int kShower = 2;
inline constexpr int kCotton = 3;
inline constexpr int kCutter = 4;
inline constexpr int kWaxApplier = 5;
inline constexpr int kWaxStrip = 6;
inline constexpr int kOilBottle = 7;

// Prop numbers.
inline constexpr int kRemover = 1;
// Props have a numbering of their own, starting again at 1; a prop number must not be used with
// the tool array.
inline constexpr int kWaxPot = 2;
inline constexpr int kStripBox = 3;

using namespace tool_state;

// A tray item: picture, stretched position, opacity at creation, and whether it starts at full size.
struct TrayItem {
    // Null in slot 0, which must therefore never be made into a sprite; the loops in addTray begin
    // at 1.
    const char* image;
    DesignPoint tray;
    // One of the tool_state values, which give the item's state as well as its look. It is cast to
    // uint8_t when applied, so it has to stay within 0 to 255.
    int opacity;
    // When false, the item is created at scale 0. addTray reads this for tools only; props start
    // at scale 0 whatever it says.
    bool shownAtStart;
};

// The soap alone starts both at full size and pickable. The shower is in view but has the kUsed
// opacity, and the other five start at scale 0.
inline constexpr TrayItem kTools[kToolCount + 1] = {
    {nullptr, {0, 0}, 0, false},
    {"mn_soap.png", {180, 95}, kPickable, true},
    {"mn_shower_2.png", {575, 140}, kUsed, true},
    {"man_cotton_1.png", {266, 80}, kPickable, false},
    {"mn_nail_cutter_1.png", {555, 85}, kNotYet, false},
    {"mn_wax_applier.png", {273, 122}, kUsed, false},
    {"mn_strip_1.png", {550, 117}, kUsed, false},
    {"mn_oil_1.png", {388, 140}, kUsed, false},
};

// The strip box has the same tray position as the strip tool, (550, 117). Both have z 12 and
// addTray makes props first, so the strip is drawn on top of the box.
inline constexpr TrayItem kProps[kPropCount + 1] = {
    {nullptr, {0, 0}, 0, false},
    {"mn_remover.png", {153, 120}, kPickable, false},
    {"mn_wax.png", {197, 117}, kPickable, false},
    {"mn_strap_box.png", {550, 117}, kNotYet, false},
};

// The limbs stand at the same places in both levels, limb 2 flipped.
inline constexpr DesignPoint kLimbs[3] = {{0, 0}, {234, 666}, {553, 666}};
// Where the oil bottle pours on each limb.
inline constexpr DesignPoint kPourPoints[3] = {{0, 0}, {314, 624}, {622, 624}};

// Offsets from the touch (x times scaleX, y times minscale): the cutter's detector, the wax brush and
// the shower's spray box while it moves.
inline constexpr DesignPoint kCutterTip = {0, 80};
// With both scales at 1, a touch at (300, 200) puts the brush point at (300 - 45, 200 + 85) =
// (255, 285).
inline constexpr DesignPoint kWaxBrush = {-45, 85};
// With both scales at 1, a touch at (400, 300) puts the box at (400 - 140, 300 - 100) = (260,
// 200).
inline constexpr DesignPoint kSprayOnMove = {-140, -100};

// The level's own table of delayed sounds (only code 99, stop all, is called).
inline constexpr SoundCode kDelaySounds[] = {
    {1, "pour_milk.mp3", true},
    {2, "Water_Drop_Sound.mp3", false},
    {3, "whoo_came.mp3", false},
    {4, "stir_1.mp3", false},
};

// A nail: its place on its limb (unscaled limb picture coordinates) and its hit sprite's place on
// the layer, model-anchored.
struct Nail {
    DesignPoint onLimb;
    // Not derived from onLimb, so moving a nail means changing both points. For nail 1 of the hand
    // they are (27, 149) and (106, 458), a difference of (79, 309); on limb 2 the x difference is
    // about 400.
    DesignPoint hit;
};

// What one level puts on the limbs.
struct Level {
    const char* limb;
    const char* cutOverlay;
    // Indexed by limb, in the same picture coordinates as Nail::onLimb.
    DesignPoint cutOverlayAt[3]; // on the limb
    // Nail picture patterns, numbered 1..5; no dirty fingers when null.
    const char* nailPattern;
    // Each pattern holds one %d, which numberedFile fills with the picture number. Limb 2 uses the
    // same five files, so there is none numbered 6 to 10.
    const char* tipPattern;
    const char* dirtyNailPattern;
    // May be null, unlike the other patterns, which addNails uses without a check.
    const char* dirtyFingerPattern;
    const char* hair;
    const char* dirt;
    const char* smallDirt;
    // Attached to the limb at its centre, as hair, dirt and smallDirt are, so these four need no
    // positions of their own in the table.
    const char* oil;
    // Placed on the layer at the limb's position from kLimbs, so its picture has to line up with
    // the limb's.
    const char* wax;
    const char* hitArea;
    // Model-anchored.
    DesignPoint hitAreas[3];
    // Separate from hitAreas because the strip does not sit at the hit area's centre: on the
    // hand's limb 1 it is at (260, 694) against (243, 671).
    DesignPoint strips[3];
    DesignPoint oilSpots[3];
    DesignPoint dropTargets[3];
    // Slots 1 to 5 are on limb 1 and 6 to 10 on limb 2; onLimb counts from the nail's own limb,
    // hit does not.
    Nail nails[kNailCount + 1];
    // The first five drops start over limb 1 and the last five over limb 2, as their x values show
    // in both levels.
    DesignPoint drops[kDropCount + 1];
    const DesignPoint* bubbles; // 1..bubbleCount
    // The pointer above carries no length, so this must match its table: entries minus slot 0, 161
    // - 1 = 160 for the hand and 181 - 1 = 180 for the leg.
    int bubbleCount;
    // No count beside it, since both levels have kCheckpointCount points; a shorter table would be
    // read past its end.
    const DesignPoint* checkpoints; // 1..kCheckpointCount
};

// Hand level: soap bubbles, 1..80 on limb 1 and 81..160 on limb 2.
inline constexpr DesignPoint kHandBubbles[161] = {
    {0, 0},     {152, 1002}, {187, 998},  {216, 999},  {235, 998}, {153, 968}, {190, 966}, {224, 964},
    {164, 936}, {200, 936},  {236, 930},  {170, 901},  {208, 904}, {240, 890}, {175, 870}, {215, 866},
    {249, 848}, {180, 837},  {217, 832},  {184, 802},  {222, 801}, {252, 816}, {182, 773}, {220, 770},
    {252, 779}, {183, 740},  {226, 735},  {264, 743},  {177, 706}, {214, 702}, {248, 706}, {290, 718},
    {160, 672}, {198, 671},  {232, 666},  {267, 672},  {302, 680}, {148, 633}, {188, 630}, {225, 626},
    {266, 630}, {302, 647},  {322, 664},  {137, 606},  {122, 576}, {116, 543}, {112, 522}, {104, 499},
    {186, 400}, {182, 426},  {179, 457},  {176, 492},  {174, 522}, {174, 550}, {176, 576}, {181, 605},
    {215, 592}, {238, 589},  {228, 558},  {231, 528},  {232, 496}, {234, 460}, {236, 428}, {236, 405},
    {240, 378}, {270, 598},  {283, 569},  {288, 622},  {284, 534}, {292, 500}, {295, 464}, {296, 434},
    {304, 400}, {338, 632},  {348, 608},  {344, 588},  {351, 574}, {272, 770}, {306, 701}, {281, 735},
    {166, 691}, {547, 1004}, {581, 1001}, {616, 1002}, {636, 998}, {547, 973}, {588, 976}, {626, 966},
    {548, 938}, {584, 942},  {622, 932},  {542, 900},  {580, 905}, {616, 898}, {538, 864}, {574, 870},
    {612, 862}, {534, 830},  {569, 834},  {602, 822},  {521, 793}, {558, 793}, {592, 791}, {596, 757},
    {507, 757}, {548, 760},  {582, 766},  {486, 720},  {522, 716}, {551, 726}, {576, 730}, {610, 716},
    {462, 685}, {498, 680},  {532, 676},  {560, 696},  {594, 686}, {572, 657}, {610, 654}, {628, 676},
    {452, 649}, {487, 653},  {524, 646},  {554, 628},  {588, 619}, {622, 618}, {636, 640}, {442, 622},
    {438, 596}, {436, 571},  {502, 618},  {536, 601},  {502, 588}, {498, 555}, {495, 522}, {494, 486},
    {488, 460}, {486, 431},  {488, 400},  {544, 577},  {572, 594}, {556, 546}, {553, 512}, {552, 484},
    {548, 446}, {546, 407},  {543, 362},  {599, 580},  {608, 546}, {604, 510}, {600, 475}, {599, 436},
    {596, 398}, {655, 600},  {669, 568},  {674, 530},  {678, 504}, {680, 480}, {613, 796}, {609, 744},
    {568, 574},
};

// Hand level: wax checkpoints, 1..35 on limb 1 and 36..70 on limb 2.
inline constexpr DesignPoint kHandCheckpoints[71] = {
    {0, 0},     {196, 736}, {224, 737}, {254, 738}, {278, 736}, {284, 708}, {298, 687}, {316, 670},
    {300, 655}, {278, 642}, {272, 618}, {246, 613}, {216, 604}, {194, 615}, {170, 629}, {172, 658},
    {169, 683}, {190, 706}, {214, 709}, {240, 712}, {262, 716}, {191, 684}, {220, 688}, {248, 687},
    {273, 686}, {200, 664}, {223, 667}, {245, 670}, {269, 662}, {196, 642}, {220, 628}, {220, 652},
    {244, 648}, {258, 636}, {289, 670}, {236, 629}, {512, 741}, {536, 732}, {562, 730}, {588, 732},
    {502, 716}, {485, 694}, {473, 676}, {488, 660}, {510, 642}, {516, 618}, {543, 614}, {574, 604},
    {594, 616}, {617, 628}, {614, 657}, {620, 680}, {598, 706}, {525, 714}, {553, 704}, {587, 706},
    {510, 688}, {536, 690}, {558, 684}, {581, 680}, {512, 671}, {544, 665}, {570, 661}, {598, 674},
    {528, 650}, {541, 633}, {568, 636}, {594, 639}, {574, 710}, {588, 655}, {496, 679},
};

// Leg level: soap bubbles, 1..90 on limb 1 and 91..180 on limb 2.
inline constexpr DesignPoint kLegBubbles[181] = {
    {0, 0},     {191, 1002}, {229, 998}, {264, 1002}, {302, 1001}, {181, 962}, {219, 968}, {256, 968},
    {296, 965}, {176, 924},  {215, 934}, {253, 934},  {286, 930},  {317, 930}, {172, 888}, {216, 900},
    {250, 898}, {288, 893},  {308, 886}, {175, 854},  {206, 867},  {242, 861}, {270, 854}, {308, 849},
    {176, 812}, {209, 826},  {246, 820}, {285, 812},  {310, 796},  {166, 776}, {205, 784}, {243, 782},
    {280, 775}, {310, 755},  {154, 734}, {188, 734},  {222, 743},  {256, 740}, {290, 727}, {311, 712},
    {145, 696}, {178, 696},  {215, 710}, {252, 700},  {286, 685},  {316, 664}, {130, 656}, {161, 660},
    {193, 663}, {226, 674},  {258, 658}, {282, 636},  {320, 618},  {126, 615}, {160, 622}, {196, 630},
    {233, 628}, {260, 606},  {290, 588}, {325, 574},  {120, 574},  {159, 580}, {192, 592}, {229, 584},
    {262, 564}, {286, 544},  {320, 538}, {337, 509},  {124, 538},  {163, 544}, {200, 548}, {238, 534},
    {272, 508}, {303, 490},  {334, 464}, {114, 499},  {166, 506},  {166, 477}, {163, 442}, {203, 506},
    {208, 474}, {206, 449},  {208, 412}, {236, 500},  {262, 465},  {261, 430}, {260, 397}, {330, 436},
    {313, 404}, {336, 398},  {316, 634}, {470, 995},  {510, 992},  {552, 994}, {594, 990}, {466, 960},
    {504, 952}, {541, 957},  {576, 958}, {613, 949},  {464, 921},  {500, 915}, {544, 917}, {584, 913},
    {614, 904}, {470, 876},  {507, 870}, {543, 879},  {577, 879},  {610, 866}, {472, 833}, {506, 834},
    {540, 842}, {576, 844},  {612, 838}, {468, 786},  {498, 798},  {535, 806}, {574, 814}, {609, 794},
    {468, 740}, {503, 758},  {541, 770}, {576, 782},  {619, 756},  {466, 694}, {504, 719}, {540, 730},
    {582, 754}, {460, 651},  {497, 676}, {536, 692},  {580, 716},  {623, 722}, {494, 640}, {532, 662},
    {576, 692}, {627, 690},  {646, 657}, {455, 608},  {500, 596},  {537, 626}, {566, 658}, {612, 667},
    {452, 567}, {486, 556},  {526, 570}, {548, 590},  {575, 626},  {612, 631}, {655, 618}, {442, 523},
    {482, 522}, {519, 542},  {565, 550}, {582, 584},  {618, 604},  {448, 490}, {485, 487}, {528, 509},
    {571, 512}, {600, 550},  {630, 576}, {660, 574},  {458, 450},  {463, 416}, {443, 401}, {467, 400},
    {518, 475}, {520, 444},  {523, 402}, {576, 486},  {575, 450},  {568, 410}, {618, 524}, {618, 490},
    {617, 443}, {648, 546},  {666, 525}, {664, 492},  {551, 515},
};

// Leg level: wax checkpoints, 1..35 on limb 1 and 36..70 on limb 2.
inline constexpr DesignPoint kLegCheckpoints[71] = {
    {0, 0},     {154, 623}, {184, 645}, {220, 660}, {252, 676}, {169, 596}, {198, 614}, {231, 630},
    {274, 653}, {186, 570}, {207, 552}, {232, 550}, {264, 554}, {285, 548}, {294, 582}, {298, 608},
    {293, 638}, {200, 589}, {231, 601}, {268, 626}, {272, 598}, {245, 579}, {214, 575}, {208, 640},
    {252, 652}, {254, 611}, {278, 580}, {298, 560}, {194, 664}, {310, 633}, {169, 575}, {230, 666},
    {212, 614}, {172, 624}, {255, 594}, {254, 636}, {478, 634}, {504, 648}, {528, 669}, {565, 664},
    {596, 660}, {610, 636}, {632, 619}, {618, 588}, {602, 564}, {570, 540}, {543, 560}, {508, 544},
    {490, 563}, {490, 598}, {518, 612}, {538, 631}, {576, 632}, {598, 618}, {592, 592}, {575, 576},
    {514, 567}, {539, 595}, {565, 608}, {499, 623}, {527, 646}, {565, 652}, {548, 620}, {509, 589},
    {561, 584}, {578, 559}, {528, 580}, {546, 670}, {615, 608}, {530, 676}, {558, 556},
};

// Designated initialisers have to follow the order of Level's members. Nails 6 to 10 mirror 1 to 5
// to suit the flipped pictures: nail 1 at x 27 and nail 6 at x 280 share y 149, and the x values
// of such a pair add up to about 308. Hit areas, oil spots and drop targets have the same points
// here, but they are separate entries and the leg's differ.
inline constexpr Level kHand = {
    .limb = "mn_hand.png",
    .cutOverlay = "mn_hand_cut.png",
    .cutOverlayAt = {{0, 0}, {123, 990}, {203, 990}},
    .nailPattern = "mn_nail_%d.png",
    .tipPattern = "mn_cut_nail_%d.png",
    .dirtyNailPattern = "mn_dirt_nail_%d.png",
    .dirtyFingerPattern = "mn_dirt_finger_%d.png",
    .hair = "mn_hand_hair.png",
    .dirt = "mn_hand_dirt.png",
    .smallDirt = "mn_small_dirt.png",
    .oil = "mn_hand_oil_1.png",
    .wax = "mn_hand_wax.png",
    .hitArea = "mn_hand_cream_dummy.png",
    .hitAreas = {{0, 0}, {243, 671}, {547, 671}},
    .strips = {{0, 0}, {260, 694}, {535, 688}},
    .oilSpots = {{0, 0}, {243, 671}, {547, 671}},
    .dropTargets = {{0, 0}, {243, 671}, {547, 671}},
    .nails = {{{0, 0}, {0, 0}},
              {{27, 149}, {106, 458}},
              {{106, 57}, {186, 360}},
              {{162, 28}, {248, 338}},
              {{225, 56}, {304, 360}},
              {{281, 234}, {367, 542}},
              {{280, 149}, {684, 453}},
              {{200, 56}, {600, 366}},
              {{146, 28}, {543, 343}},
              {{84, 57}, {482, 368}},
              {{27, 234}, {426, 546}}},
    .drops = {{0, 0},
              {181, 966},
              {230, 829},
              {172, 664},
              {280, 667},
              {232, 548},
              {568, 971},
              {582, 830},
              {506, 696},
              {604, 672},
              {558, 542}},
    .bubbles = kHandBubbles,
    .bubbleCount = 160,
    .checkpoints = kHandCheckpoints,
};

// Has no dirty fingers, and its 180 bubbles fill the scene's array completely. The oil spots are
// at y 671 while the hit areas and drop targets are at 611, so one cannot stand in for another.
// Nail pairs mirror around a different width than the hand's: 42 + 258 = 300 for nails 1 and 6.
inline constexpr Level kLeg = {
    .limb = "pa_foot.png",
    .cutOverlay = "pa_leg_cut.png",
    .cutOverlayAt = {{0, 0}, {158, 877}, {121, 877}},
    .nailPattern = "pa1_nail_%d.png",
    .tipPattern = "pa1_cut_nail_%d.png",
    .dirtyNailPattern = "pa1_dirt_nail_%d.png",
    .dirtyFingerPattern = nullptr,
    .hair = "pa1_hair.png",
    .dirt = "pa1_dirt.png",
    .smallDirt = "pa1_small_dirt.png",
    .oil = "pa1_oil_1.png",
    .wax = "pa1_hair_wax.png",
    .hitArea = "pa_cream_dummy.png",
    .hitAreas = {{0, 0}, {240, 611}, {554, 611}},
    .strips = {{0, 0}, {260, 604}, {532, 604}},
    .oilSpots = {{0, 0}, {241, 671}, {553, 671}},
    .dropTargets = {{0, 0}, {243, 611}, {547, 611}},
    .nails = {{{0, 0}, {0, 0}},
              {{42, 162}, {126, 460}},
              {{87, 113}, {166, 414}},
              {{128, 71}, {210, 370}},
              {{176, 54}, {258, 351}},
              {{250, 50}, {330, 348}},
              {{258, 163}, {662, 459}},
              {{214, 113}, {616, 412}},
              {{173, 72}, {573, 372}},
              {{124, 53}, {526, 350}},
              {{52, 50}, {448, 350}}},
    .drops = {{0, 0},
              {226, 952},
              {297, 896},
              {184, 743},
              {284, 694},
              {218, 586},
              {494, 968},
              {588, 886},
              {512, 761},
              {608, 664},
              {513, 572}},
    .bubbles = kLegBubbles,
    .bubbleCount = 180,
    .checkpoints = kLegCheckpoints,
};

} // namespace limb_spa
