// The manifest reader: what a malformed line does, and the names the game spells its own way.
#include "tools/manifest/Manifest.h"
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>

using namespace assets;

TEST(ManifestReader, RejectsMalformedLines) {
    // One manifest line and a fragment of the error it must cause; a null why marks the line that
    // must be accepted.
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"a.png | picture | 10x10 | box | r", nullptr},
        {"a.png | picture | 10x10 | box", "expected 5 fields"},
        {"a.png | picture | 10 | box | r", "WxH"},
        {"a.png | picture | 0x10 | box | r", "WxH"},
        {"a.mp3 | effect | 2 | click | r", "1.25s"},
        {"a.mp3 | picture | 10x10 | box | r", "extension"},
        {"a.png | sketch | 10x10 | box | r", "unknown class"},
        {"../a.png | picture | 10x10 | box | r", "plain file names"},
        {"a.plist | particle | 3s | file x | r", "'-'"},
    };
    for (const Case& c : cases) {
        Manifest m = parseManifest(c.line);
        if (!c.why) {
            EXPECT_TRUE(m.errors.empty()) << c.line;
            EXPECT_EQ(m.entries.size(), 1u);
        } else {
            // A bad line must give exactly one error and no entry. The assertion also guards
            // errors[0] below.
            ASSERT_EQ(m.errors.size(), 1u) << c.line;
            EXPECT_NE(m.errors[0].find(c.why), std::string::npos) << m.errors[0];
            EXPECT_TRUE(m.entries.empty());
        }
    }
}

// The comment and the blank line count neither as entries nor as errors. Of the four remaining
// kinds of line, the second x.png is refused as a duplicate, which leaves three entries in file
// order and one error.
TEST(ManifestReader, ReadsSizesLengthsAndTheFontMapping) {
    Manifest m = parseManifest("# comment\n\n"
                               "how ameing.mp3 | speech | 1.40s | say en \"How amazing!\" | praise\n"
                               "x.png | opaque | 768x1024 | fill #000000 | dimmer\n"
                               "F.ttf | font | - | map Free.ttf /a/Free.ttf /b/Other.ttf | font\n"
                               "x.png | picture | 1x1 | box | again\n");
    // Both counts are asserted, not just expected, because the lines below index into the vectors.
    ASSERT_EQ(m.entries.size(), 3u);
    ASSERT_EQ(m.errors.size(), 1u);
    EXPECT_NE(m.errors[0].find("duplicate"), std::string::npos);
    EXPECT_EQ(m.entries[0].name, "how ameing.mp3");
    EXPECT_DOUBLE_EQ(m.entries[0].seconds, 1.4);
    EXPECT_EQ(m.entries[1].width, 768);
    // The first word after "map" is the name the font is stored under; the paths after it are its
    // sources, kept in order.
    EXPECT_EQ(m.entries[2].storedName(), "Free.ttf");
    EXPECT_EQ(m.entries[2].fontSources(), (std::vector<std::string>{"/a/Free.ttf", "/b/Other.ttf"}));
    // The plain list separates fields with tabs and puts a font's stored name in the fourth, with
    // "-" still standing for its size.
    EXPECT_EQ(plainList(m).find("F.ttf\tfont\t-\tFree.ttf\n") != std::string::npos, true);
}

// The names are looked up exactly as spelt here, odd spellings, capitals and spaces included, so
// "correcting" one in the manifest fails this test.
TEST(ManifestReader, KeepsTheGamesOwnSpellings) {
    const Manifest& m = veil_test::sourceManifest();
    for (const char* name : {"how ameing.mp3", "have a so much fun.mp3", "block_portraint.png", "sprey.png",
                             "stemer.plist", "zizad_android.plist", "detect_hotizontal.png", "BT_Yes.png",
                             "steam machine.mp3", "pimple remove.mp3", "Put in Bag.mp3", "cut potatos.mp3"})
        EXPECT_NE(m.find(name), nullptr) << name;
}
