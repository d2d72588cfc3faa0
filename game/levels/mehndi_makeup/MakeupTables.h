#pragma once
// The makeup level's tables: its eleven categories in tab order (hair, blusher, lipstick, lenses, lashes,
// eye shadow, earrings, necklace, tikka, nose pin, bindi) and their buttons in the bottom strip.
#include "game/levels/common/ChoiceCategory.h"
#include "game/levels/common/SharedChoiceRows.h"

namespace makeup {

inline constexpr float kAnchorK = 441.0f;
inline constexpr int kCategoryCount = 11;

using choice_rows::kEvenColumn;
using choice_rows::kHairColumn;

inline constexpr ChoiceCategory kCategories[kCategoryCount] = {
    choice_rows::kHair,
    {"blusher_thumb_%d.png",
     kEvenColumn,
     1770,
     VideoCategory::Blusher,
     {70, 45},
     1.0f,
     false,
     FaceLayer::Blusher,
     &BlusherNo,
     0},
    {"lipstick_thumb_%d.png",
     kEvenColumn,
     1770,
     VideoCategory::Lips,
     {70, 45},
     1.0f,
     false,
     FaceLayer::Lipstick,
     &LipsNo,
     0},
    {"lens_thumb_%d.png",
     kEvenColumn,
     1770,
     VideoCategory::Lens,
     {70, 45},
     1.0f,
     false,
     FaceLayer::Lens,
     &LensNo,
     0},
    {"lash_thumb_%d.png",
     kEvenColumn,
     1770,
     VideoCategory::Lashes,
     {70, 45},
     1.0f,
     false,
     FaceLayer::Lash,
     &LashNo,
     0},
    {"shadow_thumb_%d.png",
     kEvenColumn,
     1770,
     VideoCategory::EyeShadow,
     {70, 45},
     1.0f,
     false,
     FaceLayer::Shadow,
     &ShadowNo,
     0},
    choice_rows::kEarrings,
    {"necklace_thumb_%d.png",
     kEvenColumn,
     1770,
     VideoCategory::Necklace,
     {65, 45},
     0.8f,
     false,
     FaceLayer::Necklace,
     &NeclessNo,
     0},
    choice_rows::kTikka,
    choice_rows::kNosePin,
    {"bindi_thumb_%d.png",
     kEvenColumn,
     1770,
     VideoCategory::Bindi,
     {70, 45},
     1.0f,
     false,
     FaceLayer::Bindi,
     &BindiNo,
     0},
};

// A category button: its picture and its height in the strip (times scaleY); they stand 300 apart
// from x 150 (times scaleX).
struct CategoryButton {
    const char* image;
    float y;
};

inline constexpr CategoryButton kButtons[kCategoryCount] = {
    {"hair_btn.png", 170},  {"blusher_btn_1.png", 165}, {"lipstick_btn.png", 160}, {"lens_btn.png", 120},
    {"lash_btn.png", 170},  {"shadow_btn.png", 135},    {"earing_btn.png", 155},   {"neckalce_btn.png", 160},
    {"tikka_btn.png", 130}, {"nose_pin_btn.png", 135},  {"bindi_btn.png", 125},
};

} // namespace makeup
