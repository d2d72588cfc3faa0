#pragma once
// Draws the picture of a texture atlas: every region the .atlas text lists, at its place and size.
#include "tools/assetgen/Art.h"

#include <string>
#include <vector>

namespace assets {

struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    bool rotate = false;
};

std::vector<AtlasRegion> parseAtlasRegions(const std::string& atlasText);
void paintAtlasPage(Art& a, const std::vector<AtlasRegion>& regions);

} // namespace assets
