#pragma once
// The keys written on the very first run, in the order the game has always written them.
#include <string>
#include <vector>

enum class KeyType { Bool, Int, String };

struct SeedKey {
    std::string name;
    KeyType type; // Bool or Int
    int value;    // 0 / 1 for a bool
};

struct KnownKey {
    std::string name;
    KeyType type;
};

// Exactly the 216 first-run keys, "isFirstTime" seventh.
const std::vector<SeedKey>& firstRunKeys();

// Every settings key the game reads or writes, with its type: the first-run keys, the launch flags, the
// ninety-six rewarded-video keys and the web poster's keys.
const std::vector<KnownKey>& allSettingsKeys();
