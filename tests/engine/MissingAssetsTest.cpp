/*
 * Checks the recorder of asset names that lookups could not find, and the reader of asset lists.
 * The recorder attaches itself to a FileUtils when built and collects names from failed reads and
 * existence checks until it is destroyed. Each test works in its own temporary folder.
 */
#include "engine/platform/files/MissingAssets.h"
#include "engine/platform/files/FileUtils.h"
#include "tests/engine/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using eng::FileUtils;
using eng::MissingAssets;
using veil_test::TempFolder;
namespace fs = std::filesystem;

TEST(MissingAssets, RecordsEachRelativeNameNoFolderHoldsOnce) {
    TempFolder tmp;
    fs::create_directories(tmp / "assets");
    std::ofstream(tmp / "assets/here.png") << "x";
    std::ofstream(tmp / "outside.json") << "{}";
    FileUtils files;
    files.setSearchPaths({tmp / "assets"});
    MissingAssets missing(files);

    EXPECT_FALSE(files.getDataFromFile("here.png").empty());
    EXPECT_TRUE(files.getDataFromFile("how ameing.mp3").empty()); // a missing sound reads as empty
    // An existence check counts as a lookup too, so this name is recorded although nothing tried
    // to read it.
    EXPECT_FALSE(files.isFileExist("BT_yes.png"));
    files.getStringFromFile("how ameing.mp3"); // asked again: listed once
    EXPECT_EQ(files.fullPathForFilename(tmp / "outside.json"), tmp / "outside.json");
    EXPECT_EQ(files.fullPathForFilename(tmp / "nothing.json"), ""); // a full path is not an asset name
    EXPECT_EQ(files.fullPathForFilename("../outside.json"), "");    // refused, not looked up
    // Names come in the order they were first missed, not sorted, so the sound stands before the
    // image.
    EXPECT_EQ(missing.names(), (std::vector<std::string>{"how ameing.mp3", "BT_yes.png"}));

    missing.clear();
    EXPECT_TRUE(missing.names().empty());
}

TEST(MissingAssets, StopsRecordingWhenItGoes) {
    TempFolder tmp;
    FileUtils files;
    files.setSearchPaths({tmp.path()});
    {
        // The inner scope destroys the recorder while the FileUtils lives on, so the lookup after
        // it runs with the recorder gone.
        MissingAssets missing(files);
        files.isFileExist("a.png");
        EXPECT_EQ(missing.names().size(), 1u);
    }
    EXPECT_FALSE(files.isFileExist("b.png")); // no handler left behind to call
}

TEST(MissingAssets, ReadsTheNamesOfAnAssetList) {
    TempFolder tmp;
    // Only the first tab-separated field of a line is kept, so a name may contain spaces and
    // Comfortaa-Bold.ttf in the fourth column is not in the result. The comment line and the blank
    // line add nothing.
    std::ofstream(tmp / "manifest.txt") << "# every file\n"
                                           "how ameing.mp3\tspeech\t1.40s\thow ameing.mp3\n"
                                           "Arial_Rounded_MT_Bold.ttf\tfont\t-\tComfortaa-Bold.ttf\n"
                                           "\n";
    EXPECT_EQ(eng::readAssetList(tmp / "manifest.txt"),
              (std::set<std::string>{"how ameing.mp3", "Arial_Rounded_MT_Bold.ttf"}));
    // A list that does not exist reads as an empty set.
    EXPECT_TRUE(eng::readAssetList(tmp / "absent.txt").empty());
}
