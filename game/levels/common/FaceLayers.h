#pragma once
// The bride's face layers, shared by the makeup and dress-up levels: fourteen pictures on the face, in
// drawing order, with their start pictures, places, start visibility and, for the ones the player
// chooses, the pattern of the chosen picture and the bride global that holds the choice.
#include <array>

#include "engine/scene/Sprite.h"
#include "game/levels/common/DesignPoint.h"
#include "game/shell/state/Globals.h"

enum class FaceLayer {
    Shadow,
    WhiteEye,
    Lens,
    WhiteEye2,
    Brow,
    Lash,
    Blusher,
    Necklace,
    Hair,
    Earring,
    Lipstick,
    Tikka,
    NosePin,
    Bindi,
    // For a choice category whose pictures are not face layers (the dress on the model).
    NotOnFace,
};

inline constexpr int kFaceLayerCount = 14;

struct FaceLayerRow {
    FaceLayer layer;
    const char* picture; // at creation
    bool centred;        // at the face's centre, else at `at`
    DesignPoint at;      // in the face's own coordinates
    bool shown;          // at creation
    const char* pattern; // the chosen item's picture; null for the fixed layers
    int* global;         // the bride global of the choice; null for the fixed layers
};

inline constexpr FaceLayerRow kFaceLayers[kFaceLayerCount] = {
    {FaceLayer::Shadow, "shadow_1.png", false, {204, 248}, false, "shadow_%d.png", &ShadowNo},
    {FaceLayer::WhiteEye, "makeup_white_eye.png", true, {0, 0}, true, nullptr, nullptr},
    {FaceLayer::Lens, "lens_basic.png", false, {204, 222}, true, "lens_%d.png", &LensNo},
    {FaceLayer::WhiteEye2, "makeup_white_eye_1.png", true, {0, 0}, true, nullptr, nullptr},
    {FaceLayer::Brow, "makeup_brow.png", true, {0, 0}, true, nullptr, nullptr},
    {FaceLayer::Lash, "lash_1.png", false, {206, 235}, false, "lash_%d.png", &LashNo},
    {FaceLayer::Blusher, "blusher_1.png", false, {205, 140}, false, "blusher_%d.png", &BlusherNo},
    {FaceLayer::Necklace, "necklace_1.png", false, {195, -159}, false, "necklace_%d.png", &NeclessNo},
    {FaceLayer::Hair, "hair_basic.png", false, {197, 255}, true, "hair_%d.png", &HairNo},
    {FaceLayer::Earring, "earing_1.png", false, {205, 103}, false, "earing_%d.png", &EaringNo},
    {FaceLayer::Lipstick, "lipstick_basic.png", false, {206, 80}, true, "lipstick_%d.png", &LipsNo},
    {FaceLayer::Tikka, "tikka_1.png", false, {196, 462}, false, "tikka_%d.png", &TikkaNo},
    {FaceLayer::NosePin, "nose_pin_1.png", false, {248, 132}, false, "nose_pin_%d.png", &NosePinNo},
    {FaceLayer::Bindi, "bindi_1.png", false, {203, 292}, false, "bindi_%d.png", &BindiNo},
};

class FaceLayers {
public:
    // Adds the fourteen layers to the face in drawing order (all at z order 0). With `showGlobals`, a
    // layer whose global holds 1..12 shows that item's picture (the dress-up level); without, the face
    // keeps the basic look whatever the globals say (the makeup level).
    void addTo(eng::Sprite* face, bool showGlobals);

    eng::Sprite* operator[](FaceLayer layer) const { return sprites_[static_cast<int>(layer)]; }
    static const FaceLayerRow& row(FaceLayer layer) { return kFaceLayers[static_cast<int>(layer)]; }

private:
    std::array<eng::Sprite*, kFaceLayerCount> sprites_{};
};
