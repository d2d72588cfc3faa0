#pragma once
// The dress-up level's one table: its six categories in tab order (tag 1 dress .. 6 nose pin), with the
// thumbnails' pictures and places, the lock badges, and what applying an item changes on the bride.
#include "game/levels/common/DesignPoint.h"
#include "game/shell/VideoKeys.h"

namespace dressup {

inline constexpr float kAnchorK = 441.0f;
inline constexpr int kCategoryCount = 6;
inline constexpr int kItemCount = 12;

enum Category { kDress = 1, kHair, kNecklace, kEarrings, kTikka, kNosePin };

// Where a category's thumbnails stand in the list's inner container: item 1 at firstY, each next one
// `step` lower (0: by the previous thumbnail's picture height, truncated), then each item moved down
// by its own amount.
struct ThumbnailColumn {
    float firstY;
    float step;
    float lowered[kItemCount + 1]; // by item number; slot 0 unused
};

struct CategoryRow {
    const char* thumbnail;  // picture pattern of the thumbnails
    ThumbnailColumn column; // their places
    float innerHeight;      // the list's inner height while the category shows
    DesignPoint badge;      // the lock badge in the thumbnail's own units
    VideoCategory keys;     // the video keys of items 5..12
    const char* picture;    // picture pattern of the item on the bride
    float sparkleRaise;     // the sparkle at the changed picture's centre, raised by this
    bool lockedTapClick;    // "button.mp3" on a tap on a locked item
};

inline constexpr CategoryRow kCategories[kCategoryCount + 1] = {
    {},
    {"dress_thumb_%d.png",
     {2700, 200, {0, 0, 20, 50, 85, 120, 150, 180, 210, 240, 270, 300, 330}},
     2800,
     {75, 47},
     VideoCategory::Dress,
     "dress_%d.png",
     0,
     false},
    {"hair_thumb_%d.png",
     {3080, 0, {0, 0, 0, 0, 0, 0, 15, 30, 45, 50, 25, 30, 45}},
     3200,
     {70, 47},
     VideoCategory::Hair,
     "hair_%d.png",
     250,
     true},
    {"necklace_thumb_%d.png",
     {1700, 148, {}},
     1770,
     {65, 45},
     VideoCategory::Necklace,
     "necklace_%d.png",
     0,
     false},
    {"earing_thumb_%d.png",
     {1700, 148, {}},
     1770,
     {70, 45},
     VideoCategory::Earrings,
     "earing_%d.png",
     0,
     false},
    {"tikka_thumb_%d.png", {1700, 148, {}}, 1770, {50, 45}, VideoCategory::Tikka, "tikka_%d.png", 0, false},
    {"nose_pin_thumb_%d.png",
     {1700, 148, {}},
     1770,
     {70, 45},
     VideoCategory::NosePin,
     "nose_pin_%d.png",
     0,
     false},
};

// The dupatta follows the dress.
inline constexpr const char* kDupatta = "dupatta_%d.png";

} // namespace dressup
