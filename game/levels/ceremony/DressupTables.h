#pragma once
// The dress-up level's one table: its six categories in tab order (tag 1 dress .. 6 nose pin), with the
// thumbnails' pictures and places, the lock badges, and what applying an item changes on the bride.
#include "game/levels/common/ChoiceCategory.h"

namespace dressup {

inline constexpr float kAnchorK = 441.0f;
inline constexpr int kCategoryCount = 6;

enum Category { kDress = 1, kHair, kNecklace, kEarrings, kTikka, kNosePin };

// The dress is worn by the model itself, with the dupatta over the face.
inline constexpr const char* kDressPattern = "dress_%d.png";
inline constexpr const char* kDupattaPattern = "dupatta_%d.png";

// Dresses every 200 units, each lowered on its own; hair stacked by the thumbnails' own heights, items
// 6..12 lowered each on its own; the jewels every 148.
inline constexpr ThumbColumn kDressColumn = {
    2700, 200, {0, 0, 20, 50, 85, 120, 150, 180, 210, 240, 270, 300, 330}};
inline constexpr ThumbColumn kHairColumn = {3080, 0, {0, 0, 0, 0, 0, 0, 15, 30, 45, 50, 25, 30, 45}};
inline constexpr ThumbColumn kJewelColumn = {1700, 148, {}};

inline constexpr ChoiceCategory kCategories[kCategoryCount] = {
    {"dress_thumb_%d.png",
     kDressColumn,
     2800,
     VideoCategory::Dress,
     {75, 47},
     1.0f,
     false,
     FaceLayer::NotOnFace,
     &DressNo,
     0},
    {"hair_thumb_%d.png",
     kHairColumn,
     3200,
     VideoCategory::Hair,
     {70, 47},
     1.0f,
     true,
     FaceLayer::Hair,
     &HairNo,
     250},
    {"necklace_thumb_%d.png",
     kJewelColumn,
     1770,
     VideoCategory::Necklace,
     {65, 45},
     1.0f,
     false,
     FaceLayer::Necklace,
     &NeclessNo,
     0},
    {"earing_thumb_%d.png",
     kJewelColumn,
     1770,
     VideoCategory::Earrings,
     {70, 45},
     1.0f,
     false,
     FaceLayer::Earring,
     &EaringNo,
     0},
    {"tikka_thumb_%d.png",
     kJewelColumn,
     1770,
     VideoCategory::Tikka,
     {50, 45},
     1.0f,
     false,
     FaceLayer::Tikka,
     &TikkaNo,
     0},
    {"nose_pin_thumb_%d.png",
     kJewelColumn,
     1770,
     VideoCategory::NosePin,
     {70, 45},
     1.0f,
     false,
     FaceLayer::NosePin,
     &NosePinNo,
     0},
};

} // namespace dressup
