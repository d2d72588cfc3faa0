// The placeholder pictures carry no file names unless the generator is asked for them (--file-names, the
// build's VEIL_ASSET_FILE_NAMES): the layers of the bride's saved picture, drawn both ways by the build's
// own generator, against the build's assets folder.
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What dress-up saves as "RenderedImage.jpg" and the last screen frames: the background, the bride in
// her basic outfit and in a dress, the frame.
const char* const kBrideLayers[] = {"dress_bg.png", "model_dressup.png", "dress_7.png", "whiteFrame.png"};

class PictureFileNames : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("veil-file-names-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "source");
        std::ofstream manifest(dir_ / "manifest");
        std::istringstream lines(veil_test::slurp(VEIL_SOURCE_DIR "/assets/manifest"));
        for (std::string line; std::getline(lines, line);)
            for (const char* name : kBrideLayers)
                if (line.rfind(std::string(name) + " |", 0) == 0) manifest << line << "\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Draws the bride's layers into the folder; true when the generator succeeded.
    bool generate(const std::string& folder, const std::string& options) {
        const std::string command = std::string(VEIL_ASSETGEN) + " " + (dir_ / "manifest").string() + " " +
                                    (dir_ / "source").string() + " " + (dir_ / folder).string() + " " +
                                    options + " >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }
    std::string picture(const std::string& folder, const std::string& name) const {
        return veil_test::slurp((dir_ / folder / name).string());
    }

    fs::path dir_;
};

TEST_F(PictureFileNames, TheBridesLayersCarryNoNamesUnlessAskedFor) {
    ASSERT_TRUE(generate("plain", ""));
    ASSERT_TRUE(generate("named", "--file-names"));
    for (const char* name : kBrideLayers) {
        SCOPED_TRACE(name);
        const std::string plain = picture("plain", name), named = picture("named", name);
        ASSERT_FALSE(plain.empty());
        EXPECT_TRUE(plain != named) << "--file-names prints the name";
#if !VEIL_ASSET_FILE_NAMES
        // The default build draws them as the generator does without the option.
        EXPECT_TRUE(veil_test::slurp(veil_test::generatedAssetsDir() + "/" + name) == plain);
#endif
    }
}

TEST_F(PictureFileNames, AnUnknownOptionIsRefused) {
    EXPECT_FALSE(generate("out", "--names"));
}

} // namespace
