/*
 * Exercises a key-value settings store against real files in a fresh temporary folder per case.
 * Values go in through typed setters, reach a JSON file by a delayed save, a save on each write,
 * an explicit flush or the store's destruction, and are read back by a second store on the same
 * path. Damaged files, single unusable values and a process killed while saving check what loading
 * keeps. The last tests cover access from several threads and the shared instance, which takes its
 * folder from FileUtils, so that path is set before the store is first asked for.
 */
#include "engine/platform/settings/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"
#include "tests/engine/support/TempFolder.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using eng::UserDefault;
using Policy = UserDefault::FlushPolicy;
using veil_test::TempFolder;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
// A missing file gives an empty string, so callers can poll a path before the first save. Binary
// mode keeps the bytes comparable with what was written.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
std::string videoKey(int n) {
    return "V4VC_PlayVideo" + std::to_string(n);
}
} // namespace

TEST(UserDefault, AbsentAndMistypedKeysReadAsTheirDefaults) {
    TempFolder tmp;
    UserDefault store(tmp / "s.json");
    EXPECT_FALSE(store.getBoolForKey("isFirstTime"));
    EXPECT_EQ(store.getIntegerForKey("getPosterTurnIndex"), 0);
    EXPECT_EQ(store.getFloatForKey("volume"), 0.0f);
    EXPECT_EQ(store.getStringForKey("webPosterGameLink1"), "");
    EXPECT_TRUE(store.getBoolForKey("isFirstTime", true));
    EXPECT_EQ(store.getIntegerForKey("getPosterTurnIndex", 7), 7);
    EXPECT_EQ(store.getStringForKey("webPosterGameLink1", "x"), "x");

    store.setBoolForKey("isSound", true);
    store.setIntegerForKey("getPosterTurnIndex", -5);
    store.setFloatForKey("volume", 0.3f);
    store.setStringForKey("webPosterGameLink1", "https://store/x?id=1");
    EXPECT_TRUE(store.getBoolForKey("isSound"));
    EXPECT_EQ(store.getIntegerForKey("getPosterTurnIndex"), -5);
    EXPECT_EQ(store.getFloatForKey("volume"), 0.3f);
    EXPECT_EQ(store.getStringForKey("webPosterGameLink1"), "https://store/x?id=1");

    // Another type under the key reads as the default, never as a reinterpretation.
    EXPECT_EQ(store.getIntegerForKey("isSound", 42), 42);
    // A stored -5 is not turned into true: the type has to match, whatever the value.
    EXPECT_FALSE(store.getBoolForKey("getPosterTurnIndex"));
    EXPECT_EQ(store.getStringForKey("volume"), "");
    store.setIntegerForKey("isSound", 3); // a set replaces value and type
    EXPECT_EQ(store.getIntegerForKey("isSound"), 3);
    EXPECT_FALSE(store.getBoolForKey("isSound"));
    store.deleteValueForKey("isSound");
    EXPECT_EQ(store.getIntegerForKey("isSound", 9), 9);
}

TEST(UserDefault, ValuesSurviveARestartUnderBothPolicies) {
    // The folder is made inside the loop, so the second policy cannot pass by reading the first
    // one's file.
    for (Policy policy : {Policy::Debounced, Policy::EveryWrite}) {
        SCOPED_TRACE(policy == Policy::Debounced ? "debounced" : "every write");
        TempFolder tmp;
        const std::string file = tmp / "s.json";
        {
            // The inner block ends the store's life before the file is opened again. No flush is
            // called, so under Debounced the destructor has to save whatever is still pending.
            UserDefault store(file, policy);
            store.setBoolForKey("isFirstTime", true);
            for (int n = 1; n <= 200; ++n)
                store.setBoolForKey("isLevel_Next" + std::to_string(n), false);
            store.setBoolForKey(videoKey(17), true);
            store.setIntegerForKey("getPosterTurnIndex", 5);
            store.setIntegerForKey("big", 2147483647);
            // Written as a subtraction because 2147483648 does not fit an int, so negating that
            // literal would not give an int expression.
            store.setIntegerForKey("small", -2147483647 - 1);
            // A whole float is the hard case for JSON: if it were saved as plain 1, it would load
            // as an integer, and the two "whole" checks below would fail.
            store.setFloatForKey("whole", 1.0f);
            store.setFloatForKey("third", 1.0f / 3.0f);
            // Covers characters JSON must escape (quote, backslash, newline) and a two-byte UTF-8
            // sequence that has to come back byte for byte.
            store.setStringForKey("webPosterGameLink2", "quote \" backslash \\ newline \n unicode \xc3\xa9");
            store.setStringForKey("empty", "");
        }
        UserDefault again(file, policy);
        EXPECT_TRUE(again.getBoolForKey("isFirstTime"));
        EXPECT_FALSE(again.getBoolForKey("isLevel_Next200", true)); // stored false, not absent
        EXPECT_TRUE(again.getBoolForKey(videoKey(17)));
        EXPECT_FALSE(again.getBoolForKey(videoKey(18)));
        EXPECT_EQ(again.getIntegerForKey("getPosterTurnIndex"), 5);
        EXPECT_EQ(again.getIntegerForKey("big"), 2147483647);
        EXPECT_EQ(again.getIntegerForKey("small"), -2147483647 - 1);
        EXPECT_EQ(again.getFloatForKey("whole"), 1.0f); // still a float, not an int
        EXPECT_EQ(again.getIntegerForKey("whole", -1), -1);
        EXPECT_EQ(again.getFloatForKey("third"), 1.0f / 3.0f);
        EXPECT_EQ(again.getStringForKey("webPosterGameLink2"),
                  "quote \" backslash \\ newline \n unicode \xc3\xa9");
        // An empty string is a stored value, so the default "x" must not replace it.
        EXPECT_EQ(again.getStringForKey("empty", "x"), "");
    }
}

TEST(UserDefault, DebouncedWritesReachTheFileSoonAndFlushWritesAtOnce) {
    TempFolder tmp;
    const std::string file = tmp / "s.json";
    UserDefault store(file);
    store.setBoolForKey(videoKey(3), true);
    auto deadline = std::chrono::steady_clock::now() + 5s;
    // Nothing is flushed here: the loop waits up to 5 seconds for the delayed save. It reads raw
    // text, because the store itself would answer from the value just set.
    while (slurp(file).find(videoKey(3)) == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_NE(slurp(file).find(videoKey(3)), std::string::npos);

    store.setIntegerForKey("getPosterTurnIndex", 4);
    // The first store stays alive while the reader opens the file, so the 4 can only have come
    // through flush and not through a destructor.
    ASSERT_TRUE(store.flush());
    UserDefault reader(file); // what a crash right now would leave
    EXPECT_EQ(reader.getIntegerForKey("getPosterTurnIndex"), 4);

    UserDefault immediate(tmp / "now.json", Policy::EveryWrite);
    // Neither a flush nor the end of the store comes before the next check, so the setter itself
    // must have written the file.
    immediate.setBoolForKey("V4VC_VideoAdd", true);
    EXPECT_NE(slurp(tmp / "now.json").find("V4VC_VideoAdd"), std::string::npos);
}

TEST(UserDefault, ProcessKilledMidWriteLeavesACompleteStore) {
    TempFolder tmp;
    const std::string file = tmp / "s.json";
    const std::string filler(200, 'f');
    for (int round = 0; round < 5; ++round) {
        // A real process is needed, since SIGKILL gives it no chance to run destructors or finish
        // a save. The child stays in its endless loop and so never returns into the test
        // framework.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefault store(file, Policy::EveryWrite);
            for (int k = 0; k < 2000; ++k)
                store.setStringForKey("filler" + std::to_string(k), filler);
            // Starts only after the 2000 filler keys are set, which makes a stored generation the
            // sign that seeding finished.
            for (int generation = 1;; ++generation)
                store.setIntegerForKey("generation", generation);
        }
        // Waits for the first save, so the delay below counts from a moment when the child is
        // already writing.
        while (!fs::exists(file))
            std::this_thread::sleep_for(1ms);
        // The delay grows by 13 ms a round (20, 33, 46, 59, 72), so the kill lands at different
        // points of the child's work.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 13 * round));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it is gone before the parent loads the file and counts
        // the folder's entries.
        int status = 0;
        ::waitpid(child, &status, 0);

        // Must exist before the store is built, because loading is what would log a damaged file.
        eng::LogCapture capture;
        UserDefault store(file);
        EXPECT_TRUE(capture.texts().empty()) << capture.texts().front();
        EXPECT_FALSE(fs::exists(file + ".corrupt-1"));
        // Either the seeding was not complete yet, or every filler key is there.
        if (store.getIntegerForKey("generation") > 0) {
            // A generation above 0 was set after every filler, so a file that holds it must hold
            // all 2000 of them at full length.
            for (int k = 0; k < 2000; ++k)
                ASSERT_EQ(store.getStringForKey("filler" + std::to_string(k)), filler);
        }
        // The interrupted save's temporary is cleared away on loading; only the store is left.
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp.path()))
            ++entries;
        EXPECT_EQ(entries, 1);
        // Without this the next round's wait would end at once on the old file, and the old
        // generation could stand in for the new child's.
        fs::remove(file);
    }
}

TEST(UserDefault, CorruptOrUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Besides "<dir>", the markers "<fifo>" and "<zero>" stand for a named pipe and a link to
    // /dev/zero. They are compared as text below and are not written to the file.
    struct Case {
        const char* name;
        std::string content; // written as the file; "<dir>" makes a folder there instead
    };
    // Each entry must make loading give up on the whole file. The last ones also test that loading
    // ends at all: a plain read of a FIFO without a writer blocks, and /dev/zero has no end. The
    // padded entry is valid JSON, refused for its 2 << 20 = 2,097,152 characters of padding.
    const Case cases[] = {
        {"garbage", "this is not json"},
        {"truncated", "{\"isSound\":true,\"getPosterTu"},
        {"array", "[1,2,3]"},
        {"zero bytes", std::string(64, '\0')},
        {"empty", ""},
        {"folder", "<dir>"},
        {"nested 200,000 deep", std::string(200000, '[') + std::string(200000, ']')},
        {"over the size cap", "{\"pad\":\"" + std::string(2 << 20, 'x') + "\"}"},
        {"a FIFO", "<fifo>"},
        {"a link to a device", "<zero>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const std::string file = tmp / "s.json";
        // The inner folder lets the later check show that the directory was moved with its
        // contents, not replaced by an empty one.
        if (c.content == "<dir>")
            fs::create_directories(file + "/inside");
        else if (c.content == "<fifo>")
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else if (c.content == "<zero>")
            fs::create_symlink("/dev/zero", file);
        else
            std::ofstream(file, std::ios::binary) << c.content;
        eng::LogCapture capture;
        {
            UserDefault store(file);
            EXPECT_FALSE(store.getBoolForKey("isSound"));
            EXPECT_EQ(store.getIntegerForKey("getPosterTurnIndex"), 0);
            // After the bad file is set aside, the same path must be free for a normal save.
            store.setIntegerForKey("getPosterTurnIndex", 2);
            EXPECT_TRUE(store.flush());
        }
        // One line for the whole life of the store: the load reports the problem, and the later
        // set, flush and destruction add nothing.
        ASSERT_EQ(capture.texts().size(), 1u);
        EXPECT_NE(capture.texts()[0].find("kept as " + file + ".corrupt-1"), std::string::npos)
            << capture.texts()[0];
        // The special files are checked by kind, since reading them back would block or never
        // finish. is_symlink looks at the link itself, so it shows the link was moved and not its
        // target.
        if (c.content == "<dir>")
            EXPECT_TRUE(fs::is_directory(file + ".corrupt-1/inside"));
        else if (c.content == "<fifo>")
            EXPECT_TRUE(fs::is_fifo(file + ".corrupt-1"));
        else if (c.content == "<zero>")
            EXPECT_TRUE(fs::is_symlink(file + ".corrupt-1"));
        else
            EXPECT_EQ(slurp(file + ".corrupt-1"), c.content);
        EXPECT_EQ(UserDefault(file).getIntegerForKey("getPosterTurnIndex"), 2);
    }
}

// A value the store cannot hold costs that key alone: the rest of the player's progress loads.
TEST(UserDefault, AnUnusableValueDropsOnlyItsKey) {
    // The text is pasted unquoted into the file as the value of "bad". The numbers step through
    // the limits: 3000000000 is above the int maximum 2147483647, 1e300 fits a double but not a
    // float, and 1e400 fits neither.
    const std::pair<const char*, std::string> cases[] = {
        {"null", "null"},
        {"nested 200,000 deep", std::string(200000, '[') + std::string(200000, ']')},
        {"object", "{\"a\":1}"},
        {"array", "[1,2]"},
        {"beyond int", "3000000000"},
        {"below int", "-3000000000"},
        {"beyond float", "1e300"},
        {"beyond double", "1e400"},
        {"below double", "-1e400"},
        {"a whole number of 400 digits", std::string(1, '1').append(400, '0')},
        {"beyond double in an array", "[1,1e400]"},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        TempFolder tmp;
        const std::string file = tmp / "s.json";
        // A string that looks like numbers, with an escaped quote, must come through as it stands.
        std::ofstream(file) << "{\"getPosterTurnIndex\":3,\"bad\":" << value
                            << ",\"isSound\":true,\"link\":\"a \\\"1e400\\\" -2e999\",\"ratio\":0.5}";
        // The file is already closed here, as the temporary stream ends with its statement, and
        // the capture starts before the load that should log.
        eng::LogCapture capture;
        UserDefault store(file);
        EXPECT_EQ(store.getIntegerForKey("getPosterTurnIndex"), 3);
        EXPECT_TRUE(store.getBoolForKey("isSound"));
        EXPECT_EQ(store.getStringForKey("link"), "a \"1e400\" -2e999");
        EXPECT_FLOAT_EQ(store.getFloatForKey("ratio"), 0.5f);
        // Getting the default back shows the key was dropped, not clamped to a limit or read as 0.
        EXPECT_EQ(store.getIntegerForKey("bad", -7), -7);
        // The file as a whole counts as good, so it must not be set aside. The single log line has
        // to name the key that was lost.
        EXPECT_FALSE(fs::exists(file + ".corrupt-1"));
        ASSERT_EQ(capture.texts().size(), 1u);
        EXPECT_NE(capture.texts()[0].find("\"bad\""), std::string::npos) << capture.texts()[0];
    }
}

TEST(UserDefault, SecondCorruptionDoesNotOverwriteTheFirstKeptFile) {
    TempFolder tmp;
    const std::string file = tmp / "s.json";
    // The temporary stream closes at the end of the statement, so the store on the next line sees
    // the full text. Each short-lived store moves the bad file away, leaving the path free for the
    // next one.
    std::ofstream(file) << "first";
    { UserDefault store(file); }
    std::ofstream(file) << "second";
    { UserDefault store(file); }
    EXPECT_EQ(slurp(file + ".corrupt-1"), "first");
    EXPECT_EQ(slurp(file + ".corrupt-2"), "second");
}

// Run under ThreadSanitizer too (README): the Java side writes while the main thread polls every frame.
TEST(UserDefault, WriterThreadAndPollingReaderSeeOldOrNewValues) {
    TempFolder tmp;
    UserDefault store(tmp / "s.json");
    // Each string repeats one letter 300 times, so a read that mixed an old and a new value would
    // equal neither.
    const std::string a(300, 'a'), b(300, 'b');
    store.setStringForKey("link", a);
    std::atomic<bool> done{false};
    std::thread java([&] {
        for (int n = 1; n <= 96; ++n) {
            store.setBoolForKey(videoKey(n), true);
            // Odd n stores b and even n stores a, so the text changes on each pass.
            store.setStringForKey("link", n % 2 ? b : a);
            store.setIntegerForKey("count", n);
        }
        // Set after the last write, so the polling loop keeps overlapping the writer until its
        // work is done.
        done = true;
    });
    // 97 entries let n from 1 to 96 index directly; entry 0 stays unused.
    std::vector<bool> seen(97, false);
    int lastCount = 0;
    while (!done) {
        for (int n = 1; n <= 96; ++n) {
            bool now = store.getBoolForKey(videoKey(n));
            // The writer only ever sets these keys to true, so once a read has returned true, a
            // later false would mean an update was lost.
            EXPECT_FALSE(seen[n] && !now) << "key " << n << " went back to false";
            seen[n] = seen[n] || now;
        }
        std::string link = store.getStringForKey("link");
        EXPECT_TRUE(link == a || link == b);
        int count = store.getIntegerForKey("count");
        // The writer stores 1 to 96 in rising order, so a smaller count than the last one read
        // would be a step back in time.
        EXPECT_GE(count, lastCount);
        lastCount = count;
    }
    // The loop may end without having polled the final values, so they are checked again after the
    // join.
    java.join();
    for (int n = 1; n <= 96; ++n)
        EXPECT_TRUE(store.getBoolForKey(videoKey(n)));
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(UserDefault(tmp / "s.json").getBoolForKey(videoKey(96)));
}

// Many rounds of several threads asking at the same moment for a store not made yet (the Java thread
// and the game's can): every thread of a round gets the one store, and it is the one kept.
TEST(UserDefault, SharedStoreIsMadeOnceWhicheverThreadAsksFirst) {
    TempFolder tmp;
    // Set before any thread asks for the store, because the shared store's file lives in this
    // folder.
    eng::FileUtils::getInstance()->setWritablePath(tmp.path());
    constexpr int kThreads = 4;
    for (int round = 0; round < 200; ++round) {
        // Drops the store of the round before, so the threads race to create one and not merely to
        // fetch it.
        UserDefault::destroyInstance();
        std::atomic<int> waiting{kThreads};
        UserDefault* seen[kThreads] = {};
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                // A spinning barrier: each thread counts itself in and loops until the count
                // reaches 0, which brings the four getInstance calls as close together as
                // possible.
                waiting.fetch_sub(1);
                while (waiting.load() > 0) {
                }
                seen[i] = UserDefault::getInstance();
            });
        for (std::thread& t : threads)
            t.join();
        // Each thread wrote its own slot and has been joined, so plain pointers suffice. Comparing
        // with a fresh call also shows that the store handed out is the one kept.
        for (UserDefault* store : seen)
            ASSERT_EQ(store, UserDefault::getInstance()) << "round " << round;
    }
    // The store goes before FileUtils, and both before the temporary folder leaves scope, so no
    // shared state pointing there reaches the next test.
    UserDefault::destroyInstance();
    eng::FileUtils::destroyInstance();
}

TEST(UserDefault, SharedStoreLivesInTheWritableFolder) {
    TempFolder tmp;
    // The test does not create "w" itself, so the save succeeds only if the folder is made along
    // the way.
    eng::FileUtils::getInstance()->setWritablePath(tmp / "w");
    UserDefault::getInstance()->setBoolForKey("isFirstTime", true);
    UserDefault::destroyInstance(); // saves
    EXPECT_TRUE(fs::exists(tmp / "w/UserDefault.json"));
    // Asking again after the destroy builds a new store, so this true has come from the file.
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("isFirstTime"));
    UserDefault::destroyInstance();
    eng::FileUtils::destroyInstance();
}
