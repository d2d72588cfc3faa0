/*
 * Encodes small pictures in memory, spoils some of the bytes, and checks what Image makes of them:
 * size, pixels, source format or error text. The sample pixels pass through the engine's own
 * encoders, and the helpers that cut, damage or extend the data work on that output. The decode
 * tests stay in memory, while the file tests write into a temporary folder and read back from it.
 */
#include "engine/render/Image.h"
#include "engine/render/ImageCodecs.h"

#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using eng::Image;

namespace {

// A 3x2 picture with distinct, partly transparent pixels; the top row is red, green, blue.
std::vector<std::uint8_t> samplePixels() {
    // Row 1 holds half-transparent white, fully transparent black and opaque (10, 20, 30), so a
    // lost alpha, a row flip or a swap of red and blue changes the bytes.
    return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128, 0, 0, 0, 0, 10, 20, 30, 255};
}

std::vector<std::uint8_t> encoded(Image::Format format, int width, int height,
                                  const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out;
    std::string error;
    bool ok = format == Image::Format::PNG
                  ? eng::codec::encodePNG(width, height, rgba.data(), out, error)
                  : eng::codec::encodeJPEG(width, height, rgba.data(), 95, out, error);
    // ASSERT macros return without a value, which a function returning a vector cannot do, so a
    // failed encode marks the test failed and still hands back out.
    EXPECT_TRUE(ok) << error;
    return out;
}

std::vector<std::uint8_t> samplePNG() {
    return encoded(Image::Format::PNG, 3, 2, samplePixels());
}

std::vector<std::uint8_t> sampleJPEG() {
    // JPEG needs a smooth, larger picture to come back close to what went in.
    std::vector<std::uint8_t> rgba(64 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &rgba[(y * 64 + x) * 4];
            // The step sits at row 16, a multiple of JPEG's 8-pixel blocks, so no block straddles
            // it and each half stays flat.
            p[0] = y < 16 ? 220 : 20; // light top half, dark bottom half
            p[1] = 40;
            p[2] = 90;
            p[3] = 255;
        }
    return encoded(Image::Format::JPEG, 64, 32, rgba);
}

std::vector<std::uint8_t> truncated(std::vector<std::uint8_t> bytes) {
    bytes.resize(bytes.size() * 2 / 3);
    return bytes;
}

std::vector<std::uint8_t> damagedMiddle(std::vector<std::uint8_t> bytes) {
    // The second bound keeps short input in range: of 10 bytes only 5 to 9 change, and empty input
    // is left as it is.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 8 && i < bytes.size(); ++i)
        bytes[i] ^= 0x5a;
    return bytes;
}

// The picture with an ancillary chunk before its data that claims 2,000,000,000 bytes of it.
std::vector<std::uint8_t> chunkLongerThanTheData(std::vector<std::uint8_t> png) {
    // PNG lengths are big-endian: 0x77359400 is 2,000,000,000, though only five data bytes follow
    // the type.
    const std::uint8_t chunk[] = {0x77, 0x35, 0x94, 0x00, 's', 'C', 'A', 'L', 1, '1', 0, '1', 0};
    // The signature takes 8 bytes and IHDR 25 (4 length, 4 type, 13 data, 4 checksum), so the
    // chunk goes in at offset 33.
    png.insert(png.begin() + 8 + 25, std::begin(chunk), std::end(chunk)); // after the IHDR chunk
    return png;
}

std::vector<std::uint8_t> oneGreyRow(Image::Format format, int width, int height) {
    // Alpha is 128 too. The cast comes first so that the whole product is computed as size_t.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 128);
    return encoded(format, width, height, rgba);
}

// What one input must give from both readSize and initWithData. The size is also compared after a
// failed decode, so failing rows carry 0, 0; errorPart is looked for in the header error too when
// headerReads is false.
struct DecodeCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool decodes;
    int width;
    int height;
    const char* errorPart; // part of the error text when it does not decode
    bool headerReads;      // the size comes from the header alone (damage further on shows at the decode)
};

} // namespace

TEST(ImageDecode, TableOfValidBrokenAndOversizedData) {
    const auto png = samplePNG();
    const std::vector<std::uint8_t> pngHeaderOnly(png.begin(), png.begin() + 8);
    const DecodeCase cases[] = {
        {"valid png", samplePNG(), true, 3, 2, "", true},
        {"valid jpeg", sampleJPEG(), true, 64, 32, "", true},
        {"truncated png", truncated(samplePNG()), false, 0, 0, "PNG", true},
        {"truncated jpeg", truncated(sampleJPEG()), false, 0, 0, "JPEG", false},
        {"damaged png", damagedMiddle(samplePNG()), false, 0, 0, "PNG", false},
        {"png signature only", pngHeaderOnly, false, 0, 0, "PNG", false},
        {"png chunk longer than the data", chunkLongerThanTheData(samplePNG()), false, 0, 0,
         "a chunk runs past the end", false},
        {"garbage",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'},
         false,
         0,
         0,
         "not a PNG or JPEG",
         false},
        {"html error page", {'<', 'h', 't', 'm', 'l', '>'}, false, 0, 0, "not a PNG or JPEG", false},
        {"empty", {}, false, 0, 0, "no image data", false},
        {"png wider than 4096", oneGreyRow(Image::Format::PNG, 4097, 1), false, 0, 0, "larger than 4096",
         false},
        {"jpeg taller than 4096", oneGreyRow(Image::Format::JPEG, 8, 4097), false, 0, 0, "larger than 4096",
         false},
        {"png of exactly 4096", oneGreyRow(Image::Format::PNG, 4096, 1), true, 4096, 1, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No picture has a size of -1, so the checks below fail if readSize returns true without
        // writing the size.
        int width = -1, height = -1;
        std::string headerError;
        // The 4096 limit applies here too: the oversized rows expect the header read itself to
        // fail.
        EXPECT_EQ(Image::readSize(c.bytes.data(), c.bytes.size(), width, height, &headerError), c.headerReads)
            << headerError;
        if (c.headerReads && c.decodes) {
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
        } else if (c.headerReads) {
            EXPECT_GT(width, 0); // the size the picture was made with; its data fails further on
            EXPECT_GT(height, 0);
        } else {
            EXPECT_NE(headerError.find(c.errorPart), std::string::npos) << headerError;
        }
        Image image;
        // A previous picture must not survive a failed decode.
        ASSERT_TRUE(image.initWithRGBA(1, 1, {1, 2, 3, 4}));
        std::string error;
        EXPECT_EQ(image.initWithData(c.bytes.data(), c.bytes.size(), &error), c.decodes) << error;
        // A failing row expects 0 while the picture set above was 1 wide, so a leftover size is
        // caught.
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
        if (c.decodes) {
            EXPECT_EQ(image.getData().size(), static_cast<std::size_t>(c.width) * c.height * 4);
        } else {
            EXPECT_TRUE(image.empty());
            EXPECT_TRUE(image.getData().empty());
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
}

TEST(ImageDecode, PngKeepsStraightAlphaAndTopRowFirst) {
    auto png = samplePNG();
    Image image;
    ASSERT_TRUE(image.initWithData(png.data(), png.size()));
    EXPECT_EQ(image.getSourceFormat(), Image::Format::PNG);
    EXPECT_EQ(image.getData(), samplePixels());
    // Column 0 of row 1, at byte (1 * 3 + 0) * 4 = 12. Premultiplied colour would read 128 here.
    const std::uint8_t* halfWhite = image.pixelAt(0, 1);
    ASSERT_NE(halfWhite, nullptr);
    EXPECT_EQ(halfWhite[0], 255); // straight alpha: colour is not scaled by 128/255
    EXPECT_EQ(halfWhite[3], 128);
    // Columns run 0 to 2; by plain arithmetic (3, 0) would land on the first pixel of row 1.
    EXPECT_EQ(image.pixelAt(3, 0), nullptr);
}

TEST(ImageDecode, JpegIsOpaqueWithTheLightHalfOnTop) {
    auto jpeg = sampleJPEG();
    Image image;
    ASSERT_TRUE(image.initWithData(jpeg.data(), jpeg.size()));
    EXPECT_EQ(image.getSourceFormat(), Image::Format::JPEG);
    // Rows 4 and 28 lie well inside their halves, and the margin of 6 allows for JPEG's loss.
    EXPECT_NEAR(image.pixelAt(10, 4)[0], 220, 6);
    EXPECT_NEAR(image.pixelAt(10, 28)[0], 20, 6);
    EXPECT_EQ(image.pixelAt(10, 4)[3], 255);
}

TEST(ImageFile, ContentDecidesTheFormatNotTheName) {
    veil_test::TempFolder dir;
    const auto png = samplePNG();
    const auto jpeg = sampleJPEG();
    struct {
        const char* name;
        const std::vector<std::uint8_t>* bytes;
        Image::Format format;
    } files[] = {
        {"picture.jpg", &png, Image::Format::PNG},
        {"picture.png", &jpeg, Image::Format::JPEG},
        {"no_extension", &png, Image::Format::PNG},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before initWithFile opens it.
        std::ofstream(dir.file(f.name), std::ios::binary)
            .write(reinterpret_cast<const char*>(f.bytes->data()),
                   static_cast<std::streamsize>(f.bytes->size()));
        Image image;
        std::string error;
        ASSERT_TRUE(image.initWithFile(dir.file(f.name), &error)) << error;
        EXPECT_EQ(image.getSourceFormat(), f.format);
    }
    Image missing;
    std::string error;
    EXPECT_FALSE(missing.initWithFile(dir.file("absent.png"), &error));
    EXPECT_NE(error.find("absent.png"), std::string::npos);
}

TEST(ImageFile, SaveWritesCompleteFilesAndReportsFailure) {
    veil_test::TempFolder dir;
    Image image;
    ASSERT_TRUE(image.initWithRGBA(3, 2, samplePixels()));

    ASSERT_TRUE(image.saveToFile(dir.file("out.png")));
    Image back;
    ASSERT_TRUE(back.initWithFile(dir.file("out.png")));
    EXPECT_EQ(back.getData(), samplePixels());

    // With no format given the extension picks it, in capitals as well.
    ASSERT_TRUE(image.saveToFile(dir.file("out.JPG")));
    ASSERT_TRUE(back.initWithFile(dir.file("out.JPG")));
    EXPECT_EQ(back.getSourceFormat(), Image::Format::JPEG);
    EXPECT_EQ(back.pixelAt(1, 1)[3], 255); // JPEG keeps no alpha

    std::string error;
    // The .png extension is a known one, so it is the absent folder that makes this save fail.
    EXPECT_FALSE(image.saveToFile(dir.file("missing-folder/out.png"), Image::Format::Unknown, &error));
    EXPECT_FALSE(error.empty());
    // error still holds the previous message, so finding this name in it shows that it was
    // replaced.
    EXPECT_FALSE(image.saveToFile(dir.file("out.bmp"), Image::Format::Unknown, &error));
    EXPECT_NE(error.find("out.bmp"), std::string::npos);
    EXPECT_FALSE(Image().saveToFile(dir.file("empty.png"), Image::Format::Unknown, &error));
    // Only the finished files are left: no temporaries.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
    // These are out.png and out.JPG; a refused save must leave neither a partial file nor a new
    // folder.
    EXPECT_EQ(files, 2u);
}
