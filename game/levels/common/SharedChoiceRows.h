#pragma once
// The category rows that the makeup and the dress-up levels show alike: the hair with its tall
// thumbnails, and the earrings, tikka and nose pin in the even column of the jewels.
#include "game/levels/common/ChoiceCategory.h"

namespace choice_rows {

// Hair stacks its tall thumbnails by their own heights, then lowers items 6..12 each on its own.
inline constexpr ThumbColumn kHairColumn = {3080, 0, {0, 0, 0, 0, 0, 0, 15, 30, 45, 50, 25, 30, 45}};
// Every 148 from 1700.
inline constexpr ThumbColumn kEvenColumn = {1700, 148, {}};

inline constexpr ChoiceCategory kHair = {
    "hair_thumb_%d.png", kHairColumn, 3200, VideoCategory::Hair, {70, 47}, 1.0f, true,
    FaceLayer::Hair,     &HairNo,     250};
inline constexpr ChoiceCategory kEarrings = {
    "earing_thumb_%d.png", kEvenColumn, 1770, VideoCategory::Earrings, {70, 45}, 1.0f, false,
    FaceLayer::Earring,    &EaringNo,   0};
inline constexpr ChoiceCategory kTikka = {
    "tikka_thumb_%d.png", kEvenColumn, 1770, VideoCategory::Tikka, {50, 45}, 1.0f, false,
    FaceLayer::Tikka,     &TikkaNo,    0};
inline constexpr ChoiceCategory kNosePin = {
    "nose_pin_thumb_%d.png", kEvenColumn, 1770, VideoCategory::NosePin, {70, 45}, 1.0f, false,
    FaceLayer::NosePin,      &NosePinNo,  0};

} // namespace choice_rows
