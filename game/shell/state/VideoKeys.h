#pragma once
// Rewarded-video locks: items 5 to 12 of a makeup or dress-up category stay locked until the bool key
// "V4VC_PlayVideo<n>" of their number n is true. Hair and the four jewels share their numbers between the
// makeup and dress-up levels, so one video unlocks the item in both.
#include <string>

enum class VideoCategory {
    Hair,
    Blusher,
    Lips,
    Lens,
    Lashes,
    EyeShadow,
    Earrings,
    Necklace,
    Tikka,
    NosePin,
    Bindi,
    Dress
};

// The key number of an item (1..12) of a category, or 0 for items 1..4 (and anything out of range),
// which are never locked.
int videoKeyNumber(VideoCategory category, int item);

// "V4VC_PlayVideo<n>", decimal without leading zeros.
std::string videoKeyName(int number);
