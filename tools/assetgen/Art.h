#pragma once
// What a painter gets: the Cairo context, the canvas size and the parsed "look" of one manifest entry.
#include "tools/manifest/Manifest.h"

#include <cairo.h>
#include <map>
#include <string>
#include <vector>

namespace assets {

struct Rgb {
    double r = 0.5, g = 0.5, b = 0.5;
    Rgb lighter(double k) const { return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k}; }
    Rgb darker(double k) const { return {r * (1 - k), g * (1 - k), b * (1 - k)}; }
    Rgb mix(const Rgb& o, double k) const {
        return {r + (o.r - r) * k, g + (o.g - g) * k, b + (o.b - b) * k};
    }
};

Rgb parseHex(const std::string& hex);

struct Art {
    cairo_t* cr = nullptr;
    double w = 0, h = 0;
    const Entry* entry = nullptr;
    std::string shape;
    std::vector<Rgb> colours;
    std::map<std::string, std::string> params;
    std::vector<std::string> words;
    bool notag = false; // "notag" in the look: leave the file name off this picture
    // Print the file name on the picture (assetgen --file-names), for checking art against the manifest;
    // off by default, since the names end up over each other and in the bride's saved picture.
    bool fileNames = false;

    // The i-th colour of the look; missing ones are derived from the first.
    Rgb col(size_t i) const;
    std::string word(size_t i, const std::string& fallback = "") const;
    bool has(const std::string& w) const;
    double num(const std::string& key, double fallback) const;
    std::string text() const; // the free words joined by spaces
    // y measured up from the bottom edge, as the game places children.
    double up(double y) const { return h - y; }
};

Art parseLook(const Entry& e);

} // namespace assets
