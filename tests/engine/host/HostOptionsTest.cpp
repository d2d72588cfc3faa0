/*
 * Checks how command-line arguments become host options, where user data is kept, and what the
 * help text lists. Arguments pass through a small helper that supplies fixed default folders, so
 * the expected paths are the same on every machine. Refusals come back as a non-empty error string
 * in the result, which is why the good cases first assert that it is empty. The data folder test
 * changes the environment of the whole process and puts it back before it ends.
 */
#include "engine/host/HostOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

using eng::HostCommandLine;
using eng::parseHostCommandLine;

namespace {

// The second argument holds the fallbacks, data folder first and assets folder second, used when
// --data or --assets is not given.
HostCommandLine parse(std::vector<std::string> args) {
    return parseHostCommandLine(args, {"/home/u/.local/share/veil", "/build/assets"});
}

} // namespace

TEST(HostOptions, DefaultsWhenNothingIsGiven) {
    const auto r = parse({});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.help);
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.width, 768);
    EXPECT_EQ(r.options.height, 1024);
    EXPECT_EQ(r.options.dataDir, "/home/u/.local/share/veil");
    EXPECT_EQ(r.options.assetsDir, "/build/assets");
    // The seed is optional rather than zero by default, so "no seed given" stays distinct from
    // "--seed 0".
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_EQ(r.options.script, "");
    EXPECT_FALSE(r.options.offline);
}

TEST(HostOptions, EveryOptionIsRead) {
    const auto r =
        parse({"--headless", "--size", "1080x1920", "--data", "/d", "--assets", "/a", "--seed", "42",
               "--script", "-", "--shots", "/s", "--web-base", "http://127.0.0.1:9", "--offline"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.assetsDir, "/a");
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.shotsDir, "/s");
    EXPECT_EQ(o.webBase, "http://127.0.0.1:9");
    EXPECT_TRUE(o.offline);
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_EQ(parse({"--size", "4096x4096"}).error, ""); // the largest that a shot can be
}

TEST(HostOptions, BadCommandLinesAreRefusedWithAMessage) {
    // Each entry breaks one rule. 4097 fails where 4096 passed above, which pins the size limit
    // exactly, and 4294967296 is 2^32, one more than an unsigned 32-bit seed can hold.
    const std::vector<std::vector<std::string>> cases = {
        {"--size"},
        {"--size", "768"},
        {"--size", "0x10"},
        {"--size", "10x-3"},
        {"--size", "9x9x9"},
        {"--size", "100000x10"},
        {"--size", "4097x10"}, // runs, but could never be shot
        {"--size", "10x8192"},
        {"--size", " 10x10"},
        {"--seed", "-1"},
        {"--seed", "1.5"},
        {"--seed", "4294967296"},
        {"--seed"},
        {"--data"},
        {"--data", ""},
        {"--script"},
        {"--web-base", "ftp://x"},
        {"--web-base", "host"},
        {"--fullscreen"},
        {"game.txt"},
    };
    for (const auto& args : cases) {
        const auto r = parse(args);
        // Reading args[0] needs at least one argument in every case, so an empty list must not be
        // added to the table.
        EXPECT_NE(r.error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

TEST(HostOptions, UserDataFolderFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, because changing the environment may invalidate the pointer
    // from getenv. Afterwards oldXdg serves only to tell whether the variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/xdg", 1);
    // These checks are EXPECT and not ASSERT: a failed ASSERT would return at once and skip the
    // lines that restore the environment.
    EXPECT_EQ(eng::userDataDir("veil"), "/xdg/veil");
    setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored as the XDG rules say
    EXPECT_EQ(eng::userDataDir("veil"), "/home/player/.local/share/veil");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(eng::userDataDir("veil"), "/home/player/.local/share/veil");
    // If the variable was unset at the start, the unsetenv above has already brought that state
    // back.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}

TEST(HostOptions, HelpListsOptionsAndScriptCommands) {
    const std::string help = eng::hostUsage("veil");
    for (const char* word :
         {"--headless", "--size",        "--data",         "--assets",       "--seed",
          "--script",   "--shots",       "--web-base",     "--offline",      "wait SECONDS",
          "frames N",   "tap X Y",       "drag X1 Y1",     "key back",       "background",
          "foreground", "shot FILE.png", "tree FILE.json", "dump FILE.json", "quit"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}
