#pragma once
// The keys written on the very first run, in the order the game has always written them.
#include <string>
#include <vector>

struct SeedKey {
    enum class Type { Bool, Int };
    std::string name;
    Type type;
    int value; // 0 / 1 for a bool
};

// Exactly the 216 first-run keys, "isFirstTime" seventh.
const std::vector<SeedKey>& firstRunKeys();
