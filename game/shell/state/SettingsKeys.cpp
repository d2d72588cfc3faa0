/*
 * Builds two key lists, each once on the first call, and hands out references that stay valid
 * while the program runs. The full list starts with a copy of the first-run list, so a new seed
 * key belongs only in the latter.
 */
#include "game/shell/state/SettingsKeys.h"

#include <string>

namespace {

std::vector<SeedKey> buildFirstRunKeys() {
    using T = KeyType;
    // Order counts here: isFirstTime must stay seventh. These 9 keys, the 200 level keys, 2 flags
    // and 5 views make the promised 216.
    std::vector<SeedKey> keys = {
        {"WebPoster_No", T::Int, 0}, {"CoinCount", T::Int, 0},          {"Shose_Count", T::Int, 0},
        {"Bag_Count", T::Int, 0},    {"getPosterTurnIndex", T::Int, 1}, {"isSound", T::Bool, 1},
        {"isFirstTime", T::Bool, 1}, {"WhichLevel", T::Int, 1},         {"TotalGameCoin", T::Int, 0},
    };
    for (int i = 1; i <= 200; ++i)
        keys.push_back({"isLevel_Next" + std::to_string(i), T::Bool, 0});
    keys.push_back({"V4VC_VideoAdd", T::Bool, 0});
    keys.push_back({"FirstHint", T::Bool, 0});
    for (const char* view : {"FistView", "SecondView", "ThirdView", "FourView", "FiveView"})
        keys.push_back({view, T::Int, 0});
    return keys;
}

std::vector<KnownKey> buildAllKeys() {
    std::vector<KnownKey> keys;
    for (const SeedKey& seed : firstRunKeys())
        keys.push_back({seed.name, seed.type});
    keys.push_back({"FistTiemChCome", KeyType::Bool});
    keys.push_back({"isStartSound", KeyType::Bool});
    // The range matches videoKeyNumber: 12 categories of 8 lockable items give 1 to 96, and the
    // prefix must equal the one in videoKeyName.
    for (int n = 1; n <= 96; ++n)
        keys.push_back({"V4VC_PlayVideo" + std::to_string(n), KeyType::Bool});
    keys.push_back({"lastPosterWas", KeyType::Int});
    for (int n = 1; n <= 5; ++n)
        keys.push_back({"isWebPosterLoadedInCache" + std::to_string(n), KeyType::Bool});
    for (int n = 1; n <= 5; ++n)
        keys.push_back({"webPosterGameLink" + std::to_string(n), KeyType::String});
    keys.push_back({"isScrollTime_Level", KeyType::Int});
    return keys;
}

} // namespace

const std::vector<KnownKey>& allSettingsKeys() {
    static const std::vector<KnownKey> keys = buildAllKeys();
    return keys;
}

const std::vector<SeedKey>& firstRunKeys() {
    static const std::vector<SeedKey> keys = buildFirstRunKeys();
    return keys;
}
