// Atlas texts of skeletons, and the texture coordinates of every region.
#include "engine/scene/skeleton/Atlas.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = eng::skeleton::readAtlas(fuzz::text(data, size));
    if (!read.atlas) return 0;
    for (const auto& region : read.atlas->regions)
        (void)eng::skeleton::regionUVs(region, 256, 256);
    return 0;
}
