#pragma once
// A texture atlas in the text format of the common skeletal-animation tools: pages (one picture each)
// and named regions in pixels, packed either upright or turned by 90 degrees.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::skeleton {

struct AtlasPage {
    std::string file;
    int width = 0, height = 0; // 0 when the file does not say; the picture's own size then applies
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0;                          // top-left corner in the page picture, y down
    int width = 0, height = 0;                 // upright size of the packed pixels
    int originalWidth = 0, originalHeight = 0; // before whitespace was stripped
    int offsetX = 0, offsetY = 0;              // of the packed pixels within the original, from bottom-left
    bool rotate = false;                       // stored turned by 90 degrees in the page
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* findRegion(const std::string& name) const;
};

struct AtlasResult {
    std::optional<Atlas> atlas;
    std::string error;
};

AtlasResult readAtlas(std::string_view text);

// Texture coordinates (0..1, v down) of a region's corners in the order bottom-left, top-left,
// top-right, bottom-right of the upright picture.
struct RegionUVs {
    float u[4], v[4];
};
RegionUVs regionUVs(const AtlasRegion& region, int pageWidth, int pageHeight);

} // namespace eng::skeleton
