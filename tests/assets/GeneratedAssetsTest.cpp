// Every file of the manifest, as the build generated it: present, of its declared size and kind.
#include "tests/assets/AssetFiles.h"
#include "tools/manifest/Manifest.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

using namespace assets;
using namespace veil_test;

namespace {

const std::string kAssetsDir = generatedAssetsDir();

std::string pathOf(const Entry& e) {
    return kAssetsDir + "/" + e.storedName();
}

} // namespace

TEST(GeneratedAssets, ManifestParsesWithoutErrors) {
    EXPECT_TRUE(sourceManifest().errors.empty()) << sourceManifest().errors.front();
    EXPECT_FALSE(sourceManifest().entries.empty());
}

TEST(GeneratedAssets, EveryPictureHasItsDeclaredSizeAndAlpha) {
    for (const Entry& e : sourceManifest().entries) {
        if (e.kind() != Kind::Picture) continue;
        auto png = readPngHeader(slurp(pathOf(e)));
        ASSERT_TRUE(png) << e.name << " is missing or not a PNG";
        EXPECT_EQ(png->width, e.width) << e.name;
        EXPECT_EQ(png->height, e.height) << e.name;
        // colour type 2 is RGB (no alpha), 6 is RGBA; a drawn picture that covers its canvas may be either
        if (e.cls == "opaque") {
            EXPECT_EQ(png->colourType, 2) << e.name;
        } else if (e.cls == "overlay" || e.cls == "hidden") {
            EXPECT_EQ(png->colourType, 6) << e.name;
        } else {
            EXPECT_TRUE(png->colourType == 2 || png->colourType == 6) << e.name;
        }
    }
}

TEST(GeneratedAssets, EverySoundIsAnMp3FrameStreamOfAboutItsLength) {
    for (const Entry& e : sourceManifest().entries) {
        if (e.kind() != Kind::Sound) continue;
        Mp3Info mp3 = scanMp3(slurp(pathOf(e)));
        EXPECT_EQ(mp3.error, "") << e.name;
        // the encoder adds its delay and pads to whole frames: about 0.1 s at 22 kHz
        EXPECT_NEAR(mp3.seconds, e.seconds, 0.12 + 0.03 * e.seconds) << e.name;
    }
}

TEST(GeneratedAssets, FontMappingHoldsARealFontUnderItsFreeName) {
    const Entry* font = sourceManifest().find("Arial_Rounded_MT_Bold.ttf");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->storedName(), font->name);
    std::string bytes = slurp(pathOf(*font));
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_TRUE(bytes.compare(0, 4, std::string("\0\1\0\0", 4)) == 0 || bytes.compare(0, 4, "true") == 0)
        << "not a TrueType file";
    // the game's own name opens the same font
    EXPECT_EQ(slurp(kAssetsDir + "/" + font->name), bytes);
}

TEST(GeneratedAssets, LookupListBesideTheFilesMatchesTheManifest) {
    EXPECT_EQ(slurp(kAssetsDir + "/manifest.txt"), plainList(sourceManifest()));
    // nothing else lies in the folder: a stale file would hide a missing asset
    std::set<std::string> listed;
    for (const Entry& e : sourceManifest().entries) {
        listed.insert(e.storedName());
        listed.insert(e.name);
    }
    for (const auto& f : std::filesystem::directory_iterator(kAssetsDir)) {
        std::string name = f.path().filename().string();
        if (name == "manifest.txt" || name[0] == '.') continue;
        EXPECT_TRUE(listed.count(name)) << name << " is in the assets folder but not in the manifest";
    }
}

TEST(GeneratedAssets, OptionSeriesShareOneCanvas) {
    // "dress_1.png" .. "dress_12.png" replace one node's picture, so they must agree in size. The henna cone
    // and lemon are separate things instead: their "_1" is the stand the "_2" tool rests on
    std::regex numbered(R"((.*_)(\d+)\.png)");
    const std::set<std::string> notASeries = {"ma3_cone_1.png", "ma3_lemon_1.png"};
    std::map<std::string, std::pair<int, int>> first;
    for (const Entry& e : sourceManifest().entries) {
        std::smatch m;
        if (e.kind() != Kind::Picture || notASeries.count(e.name) || !std::regex_match(e.name, m, numbered))
            continue;
        auto [it, fresh] = first.emplace(m[1].str(), std::pair{e.width, e.height});
        if (!fresh) {
            EXPECT_EQ(it->second, (std::pair{e.width, e.height})) << e.name << " differs from its series";
        }
    }
}

TEST(GeneratedAssets, FullScreenBackgroundsAreOpaqueAtDesignSize) {
    for (const Entry& e : sourceManifest().entries)
        if (e.cls == "opaque") {
            EXPECT_EQ(e.width, 768) << e.name;
            EXPECT_EQ(e.height, 1024) << e.name;
        }
}
