// The `veil` program with the game: launched headless by a script, it shows the main screen and its
// dump holds the game's state (globals, settings, screen, Java calls).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sstream>
#include <unistd.h>

TEST(VeilGameProgram, LaunchesHeadlessIntoTheMainScreenAndDumpsTheGame) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("veil-program-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "run.script") << "wait 1.7\ndump first.json\nquit\n";
    const std::string command = std::string(VEIL_BINARY_DIR) + "/veil --headless --offline --data " +
                                (dir / "data").string() + " --shots " + (dir / "out").string() +
                                " --script " + (dir / "run.script").string() + " > " +
                                (dir / "log.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream file(dir / "out" / "first.json");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document dump;
    dump.Parse(text.str().c_str());
    ASSERT_FALSE(dump.HasParseError());
    EXPECT_STREQ(dump["screen"].GetString(), "MainScreen");
    EXPECT_EQ(dump["globals"]["deviceOrientation"].GetInt(), 2);
    EXPECT_DOUBLE_EQ(dump["globals"]["scaleX"].GetDouble(), 1.0);
    EXPECT_TRUE(dump["settings"]["isFirstTime"].GetBool());
    // The launch clears it; the main screen sets it again as it starts the title music.
    EXPECT_TRUE(dump["settings"]["isStartSound"].GetBool());
    EXPECT_TRUE(dump["panel"].IsNull()) << "no level, no panel";
    // The settings reached the data folder.
    EXPECT_TRUE(fs::exists(dir / "data" / "UserDefault.json"));
    fs::remove_all(dir);
}
