// The dump of the `veil` program: globals, settings keys, the running layer, the panel's buttons, and
// the logs of audio, Java calls, links and message boxes.
#include "game/shell/dump/GameDump.h"
#include "engine/host/StateDump.h"
#include "engine/platform/messagebox/MessageBox.h"
#include "game/levels/ceremony/Mandap.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/BuildSettings.h"
#include "game/web/WebDocument.h"
#include "tests/support/ShellWorld.h"

#include <rapidjson/document.h>

using veil_test::ShellWorld;

// Puts known state into a ShellWorld, has eng::writeStateDump turn it into JSON, and parses that
// text back with rapidjson to compare single members. Both cases clear the dump providers before
// registerGameDump and again once they are done with the dump, so a registration doesn't stay
// behind for later cases. The first case walks through the sections and call logs; the second
// follows one badly encoded string from a document through the settings into the dump.
TEST(GameDump, WritesTheGameStateAndTheLogsSinceTheStart) {
    ShellWorld world;
    eng::clearDumpProviders();
    registerGameDump();
    LevelNumber = 8;
    world.start(Mandap::scene());
    world.settings().setBoolForKey("V4VC_PlayVideo91", true);
    // Needs the level built first, since Setting points to the panel that the level makes. The
    // checks below expect the next button visible and enabled after it.
    Setting->ViewDone();
    AdmobHelper::showMoreApps(kDeveloperPageLink);
    eng::messageBox("", "No Ad to show");

    rapidjson::Document dump;
    dump.Parse(eng::writeStateDump().c_str());
    ASSERT_FALSE(dump.HasParseError());
    EXPECT_EQ(dump["globals"]["LevelNumber"].GetInt(), 8);
    EXPECT_TRUE(dump["globals"]["Setting"].GetBool());
    EXPECT_TRUE(dump["settings"]["isSound"].GetBool());
    EXPECT_TRUE(dump["settings"]["V4VC_PlayVideo91"].GetBool());
    // This key isn't set here, yet it must be present as a bool: rapidjson's operator[] asserts on
    // a missing member.
    EXPECT_FALSE(dump["settings"]["V4VC_PlayVideo90"].GetBool());
    EXPECT_TRUE(dump["settings"].HasMember("isLevel_Next200"));
    EXPECT_STREQ(dump["screen"].GetString(), "Mandap");
    EXPECT_TRUE(dump["panel"]["next"]["visible"].GetBool());
    EXPECT_TRUE(dump["panel"]["next"]["enabled"].GetBool());
    EXPECT_FALSE(dump["panel"]["sound"]["visible"].GetBool());
    EXPECT_FALSE(dump["panel"]["menuOpen"].GetBool());

    // Looks for one clip among the audio calls instead of comparing the whole list. HasMember has
    // to come first, as an entry may lack "file" and the && then skips the lookup.
    bool sparkle = false;
    for (const auto& call : dump["audio"].GetArray())
        sparkle |= call.HasMember("file") && std::string(call["file"].GetString()) == "particle.mp3";
    EXPECT_TRUE(sparkle);
    std::vector<std::string> java;
    for (const auto& call : dump["javaCalls"].GetArray())
        java.push_back(call["method"].GetString());
    // The case itself asks for showMoreApps alone; hideAd was recorded during the steps before it.
    EXPECT_EQ(java, (std::vector<std::string>{"hideAd", "showMoreApps"}));
    ASSERT_EQ(dump["urlsOpened"].Size(), 1u);
    EXPECT_STREQ(dump["urlsOpened"][0].GetString(), kDeveloperPageLink);
    ASSERT_EQ(dump["messageBoxes"].Size(), 1u);
    // The second argument of eng::messageBox is the one that ends up as the title.
    EXPECT_STREQ(dump["messageBoxes"][0]["title"].GetString(), "No Ad to show");
    eng::clearDumpProviders();
}

// A downloaded document may hold bytes that are no UTF-8 and an escaped NUL: what the game keeps of it (the
// poster's link in the settings) comes out of the dump as valid JSON text, each such byte as U+FFFD.
TEST(GameDump, TextFromADownloadedDocumentThatIsNoUtf8StaysValidJson) {
    ShellWorld world;
    eng::clearDumpProviders();
    registerGameDump();
    const std::string document = "{\"banner1\":[{\"ituneslink\":\"https://store.test/\xFF\xC3\\u0000app\"}]}";
    ASSERT_TRUE(web::writeBody(std::vector<char>(document.begin(), document.end()), "bannerFile.json"));
    const auto root = web::readDocument("bannerFile.json");
    ASSERT_TRUE(root);
    const std::string link =
        web::stringMember(*web::objectElements(*root, "banner1").front(), "ituneslink").value();
    world.settings().setStringForKey("webPosterGameLink1", link);

    const std::string text = eng::writeStateDump();
    eng::clearDumpProviders();
    rapidjson::Document dump;
    // Without this flag rapidjson doesn't check the encoding, and bad bytes in the dump would
    // parse unnoticed.
    dump.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str(), text.size());
    ASSERT_FALSE(dump.HasParseError()) << "the dump is valid UTF-8 JSON";
    const auto& kept = dump["settings"]["webPosterGameLink1"];
    // Built from pointer and length, because a plain C string would stop at the embedded NUL and
    // leave "app" unchecked. The two bad bytes give two EF BF BD sequences.
    EXPECT_EQ(std::string(kept.GetString(), kept.GetStringLength()),
              "https://store.test/\xEF\xBF\xBD\xEF\xBF\xBD" + std::string(1, '\0') + "app");
}
