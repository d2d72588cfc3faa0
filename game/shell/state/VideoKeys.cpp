#include "game/shell/state/VideoKeys.h"

int videoKeyNumber(VideoCategory category, int item) {
    // First number of each category, in the enum's order: blocks of eight.
    static constexpr int kBase[] = {1, 9, 17, 25, 33, 41, 49, 57, 65, 73, 81, 89};
    if (item < 5 || item > 12) return 0;
    return kBase[static_cast<int>(category)] + item - 5;
}

std::string videoKeyName(int number) {
    return "V4VC_PlayVideo" + std::to_string(number);
}
