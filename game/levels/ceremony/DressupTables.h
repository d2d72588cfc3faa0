#pragma once
// The dress-up level's one table: its six categories in tab order (tag 1 dress .. 6 nose pin), with the
// thumbnails' pictures and places, the lock badges, and what applying an item changes on the bride.
#include "game/levels/common/ChoiceCategory.h"
#include "game/levels/common/SharedChoiceRows.h"

namespace dressup {

inline constexpr float kAnchorK = 441.0f;
inline constexpr int kCategoryCount = 6;

enum Category { kDress = 1, kHair, kNecklace, kEarrings, kTikka, kNosePin };

// The dress is worn by the model itself, with the dupatta over the face.
inline constexpr const char* kDressPattern = "dress_%d.png";
inline constexpr const char* kDupattaPattern = "dupatta_%d.png";

// Dresses every 200 units, each lowered on its own; the hair and the jewels as in the makeup level.
inline constexpr ThumbColumn kDressColumn = {
    2700, 200, {0, 0, 20, 50, 85, 120, 150, 180, 210, 240, 270, 300, 330}};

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
    choice_rows::kHair,
    {"necklace_thumb_%d.png",
     choice_rows::kEvenColumn,
     1770,
     VideoCategory::Necklace,
     {65, 45},
     1.0f,
     false,
     FaceLayer::Necklace,
     &NeclessNo,
     0},
    choice_rows::kEarrings,
    choice_rows::kTikka,
    choice_rows::kNosePin,
};

} // namespace dressup
