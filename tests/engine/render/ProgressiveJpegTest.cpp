// A progressive JPEG costs a pass over the whole picture per scan: a small file of hundreds of scans would
// hold its decoder for seconds. Pictures of more scans than the bound are refused, from memory and from
// files; those of the library's own scripts decode as ever.
#include "tests/support/ProgressiveJpeg.h"
#include "engine/render/Image.h"
#include "tests/engine/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using eng::Image;

TEST(ProgressiveJpeg, PicturesOfMoreScansThanTheBoundAreRefusedAsUndecodable) {
    struct Case {
        const char* name;
        int scans;
        bool decodes;
    };
    const std::vector<Case> cases = {
        {"the library's simple progression", 0, true},
        {"two scans", 2, true},
        {"32 scans: the bound", 32, true},
        {"33 scans", 33, false},
        {"64 scans", 64, false},
    };
    veil_test::TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> jpeg = veil_test::progressiveJpeg(512, 384, c.scans);
        int width = 0, height = 0;
        ASSERT_TRUE(Image::readSize(jpeg.data(), jpeg.size(), width, height)) << "the header alone is fine";
        EXPECT_EQ(width, 512);

        Image image;
        std::string error;
        EXPECT_EQ(image.initWithData(jpeg.data(), jpeg.size(), &error), c.decodes) << error;
        EXPECT_EQ(image.empty(), !c.decodes);
        if (c.decodes) {
            EXPECT_EQ(image.getWidth(), 512);
            EXPECT_EQ(image.getHeight(), 384);
        } else {
            EXPECT_EQ(error, "JPEG of more than 32 scans");
        }

        const std::string file = dir.file("picture.jpg");
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
        EXPECT_EQ(image.initWithFile(file), c.decodes) << "the same bound for a file";
    }
}
