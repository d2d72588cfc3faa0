// The `veil` program played headless by a script through the front screens, with the web service on a
// local server: the title with its featured game, play, the level map's hint, a level card, the level.
#include "tests/support/LocalWebService.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the whole file, then parses it. A file that is absent or empty gives empty text, which
// rapidjson reports as a parse error, so a caller's HasParseError check also catches a dump that
// was never written. Parsing a const string copies its values into the document, so the result
// outlives the text buffer.
rapidjson::Document readDump(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document dump;
    dump.Parse(text.str().c_str());
    return dump;
}

} // namespace

// The program runs as a separate process, so the test sees it only through its exit status, the
// files it writes and the server's request count.
TEST(FrontScreensProgram, FromTheTitleThroughTheLevelMapIntoTheFaceSpa) {
    // The process id keeps test processes running at the same time out of each other's directory;
    // leftovers under a reused id are removed first.
    const fs::path dir = fs::temp_directory_path() / ("veil-front-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Only the web service of the test: no real host is ever asked.
    veil_test::TestHttpServer server;
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    // The icon address in this reply leads back to the same server, so loading the featured game
    // takes a second request, answered by the next route.
    server.route("/webservice/api/singlegame/5",
                 {200,
                  R"({"singlegame":[{"icon":")" + base +
                      R"(/icon.png","ituneslink":"https://store.example/featured"}]})",
                  {},
                  0,
                  veil_test::TestHttpServer::Kind::Normal});
    server.route(
        "/icon.png",
        {200, veil_test::LocalWebService::png(64, 64), {}, 0, veil_test::TestHttpServer::Kind::Normal});

    // At 768 x 1024 the play button sits at (221, 472); after the first visit's hint, card 1 is at the top.
    std::ofstream(dir / "run.script") << "wait 3.3\n"
                                         "shot title.png\n"
                                         "dump title.json\n"
                                         "tap 221 472\n"
                                         "wait 2\n"
                                         "dump map.json\n"
                                         "wait 3.8\n"
                                         "shot map.png\n"
                                         "tap 384 604\n"
                                         "wait 4.8\n"
                                         "dump level.json\n"
                                         "quit\n";
    const std::string command = std::string(VEIL_BINARY_DIR) + "/veil --headless --web-base " + base +
                                " --data " + (dir / "data").string() + " --shots " + (dir / "out").string() +
                                " --script " + (dir / "run.script").string() + " > " +
                                (dir / "log.txt").string() + " 2>&1";
    // Blocks until the script's final quit ends the program, so the dumps and the hit count below
    // are final.
    ASSERT_EQ(std::system(command.c_str()), 0);

    const rapidjson::Document title = readDump(dir / "out" / "title.json");
    // Stops here on a bad dump, because indexing a document that isn't an object trips rapidjson's
    // own assertion.
    ASSERT_FALSE(title.HasParseError());
    EXPECT_STREQ(title["screen"].GetString(), "MainScreen");
    EXPECT_TRUE(title["settings"]["isStartSound"].GetBool());
    EXPECT_TRUE(fs::exists(dir / "out" / "title.png"));

    const rapidjson::Document map = readDump(dir / "out" / "map.json");
    ASSERT_FALSE(map.HasParseError());
    EXPECT_STREQ(map["screen"].GetString(), "LevelSelect");
    EXPECT_FALSE(map["globals"]["isSplash"].GetBool());
    EXPECT_EQ(map["globals"]["isWebPosterLoaded"].GetInt(), 3);
    EXPECT_TRUE(map["globals"]["isNewGameTextureLoaded"].GetBool())
        << "the featured icon came from the server";
    EXPECT_STREQ(map["globals"]["webIconLink_Stable"].GetString(), "https://store.example/featured");
    // Counted over the whole run, so going on to the map and the level must not ask again.
    EXPECT_EQ(server.hits("/webservice/api/singlegame/5"), 1);

    // The card tap's y follows from the map resting at its top: 5880 - (6300 - 1024) = 604.
    const rapidjson::Document level = readDump(dir / "out" / "level.json");
    ASSERT_FALSE(level.HasParseError());
    EXPECT_STREQ(level["screen"].GetString(), "FaceSpa");
    EXPECT_EQ(level["globals"]["LevelNumber"].GetInt(), 1);
    EXPECT_EQ(level["settings"]["isScrollTime_Level"].GetInt(), 1);
    EXPECT_FALSE(level["panel"].IsNull());
    // After a failure the log, screenshots and dumps stay on disk; a failed ASSERT returns before
    // this line and keeps them too.
    if (!HasFailure()) fs::remove_all(dir);
}
