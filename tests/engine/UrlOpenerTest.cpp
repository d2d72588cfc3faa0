/*
 * Checks which links an opener accepts and how the desktop opener hands an accepted link to an
 * external program. The first test runs a table of links through the recording opener and compares
 * results, log lines and recorded links. The second starts a real script in place of the system
 * opener, waits for the file it writes, and reads back the arguments it was given.
 */
#include "engine/platform/url/UrlOpener.h"
#include "engine/base/Log.h"
#include "tests/engine/support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using eng::RecordingUrlOpener;
using eng::UrlOpener;
using veil_test::TempFolder;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(UrlOpener, OpensOnlyAbsoluteHttpLinksOfBoundedLength) {
    RecordingUrlOpener opener;
    eng::LogCapture capture;
    const std::string longest = "https://h/" + std::string(UrlOpener::kMaxLength - 10, 'a');
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.quillfern.vowparlour", true},
        {"http://www.quillfern.example/privacy-policy", true},
        {"HTTPS://Example.com:8443/x#frag", true},
        {longest, true},
        {longest + "a", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/file", false},
        {"-https://example.com", false},
        {"//example.com/path", false},
        {"/store/apps/developer?id=Quillfern", false},
        {"https://", false},
        {"https://exa mple.com/", false},
        {"https://example.com/\nSecond-Line", false},
        {"https://example.com:0/", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        // The capture lives for the whole loop, so the count is taken before each call and
        // compared as a difference.
        std::size_t logged = capture.texts().size();
        EXPECT_EQ(opener.openURL(c.url), c.opens);
        if (c.opens) expected.push_back(c.url);
        if (!c.opens) {
            EXPECT_EQ(capture.texts().size(), logged + 1) << "a refusal is logged";
        }
    }
    // Compares order as well as content, and a refused link must not appear among the recorded
    // ones.
    EXPECT_EQ(opener.opened(), expected);
}

TEST(UrlOpener, DesktopOpenerPassesTheLinkAsOneArgumentWithoutAShell) {
    TempFolder tmp;
    const std::string script = tmp / "fake-xdg-open";
    const std::string out = tmp / "args";
    {
        std::ofstream s(script);
        // Writes to a .part file and renames it, so once args exists it already holds both lines.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out << ".part' && mv '" << out << ".part' '"
          << out << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    // A shell would expand $(...) and the backquotes and split at & and ;. The folder's "pwned"
    // file would then appear, or the printed argument would differ.
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}" + (tmp / "pwned") + ");`id`|x>y";
    eng::XdgUrlOpener opener(script);
    ASSERT_TRUE(opener.openURL(url));
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    std::ifstream in(out);
    std::string count, first;
    std::getline(in, count);
    std::getline(in, first);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(first, url);
    EXPECT_FALSE(fs::exists(tmp / "pwned"));

    // Created after the successful launch, so the single expected line belongs to the failed start
    // alone.
    eng::LogCapture capture;
    eng::XdgUrlOpener missing(tmp / "no-such-opener");
    EXPECT_FALSE(missing.openURL("https://example.com/"));
    ASSERT_EQ(capture.texts().size(), 1u);
    EXPECT_NE(capture.texts()[0].find("cannot start"), std::string::npos);
}
