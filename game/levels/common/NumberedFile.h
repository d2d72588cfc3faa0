#pragma once
// A picture name from a pattern with one "%d" (a level table's "hair_%d.png") and an item number.
#include <cstdio>
#include <string>

inline std::string numberedFile(const char* pattern, int n) {
    char name[96];
    const int length = std::snprintf(name, sizeof name, pattern, n);
    if (length < 0 || length >= int(sizeof name)) return {};
    return name;
}
