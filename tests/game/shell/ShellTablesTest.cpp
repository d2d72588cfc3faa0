// The shell's tables: first-run keys, rewarded-video numbering, JNI names, links and the Next chain.
#include "game/shell/java/JniNames.h"
#include "game/shell/java/LinkCheck.h"
#include "game/shell/navigation/Routes.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/SettingsKeys.h"
#include "game/shell/state/VideoKeys.h"

#include <gtest/gtest.h>
#include <set>

// The 216 keys lie in three runs: 9 named keys at indexes 0 to 8, 200 level keys at 9 to 208, and
// 7 named keys at 209 to 215.
TEST(FirstRunKeys, AreThe216KeysInTheirOrder) {
    const auto& keys = firstRunKeys();
    ASSERT_EQ(keys.size(), 216u);
    const char* head[] = {"WebPoster_No", "CoinCount",   "Shose_Count", "Bag_Count",    "getPosterTurnIndex",
                          "isSound",      "isFirstTime", "WhichLevel",  "TotalGameCoin"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(keys[i].name, head[i]) << i;
    // Level keys count from 1, hence the base of 8: isLevel_Next1 is at index 9 and
    // isLevel_Next200 at 208. All start as false, held as the integer 0.
    for (int i = 1; i <= 200; ++i) {
        EXPECT_EQ(keys[8 + i].name, "isLevel_Next" + std::to_string(i));
        EXPECT_EQ(keys[8 + i].type, KeyType::Bool);
        EXPECT_EQ(keys[8 + i].value, 0);
    }
    const char* tail[] = {"V4VC_VideoAdd", "FirstHint", "FistView", "SecondView",
                          "ThirdView",     "FourView",  "FiveView"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(keys[209 + i].name, tail[i]);
    // A set drops repeated names, so a duplicate key would make it smaller than the table.
    std::set<std::string> unique;
    for (const auto& k : keys)
        unique.insert(k.name);
    EXPECT_EQ(unique.size(), keys.size());
}

TEST(FirstRunKeys, NonZeroValuesAndTypes) {
    struct Case {
        const char* name;
        KeyType type;
        int value;
    } cases[] = {{"getPosterTurnIndex", KeyType::Int, 1}, {"isSound", KeyType::Bool, 1},
                 {"isFirstTime", KeyType::Bool, 1},       {"WhichLevel", KeyType::Int, 1},
                 {"V4VC_VideoAdd", KeyType::Bool, 0},     {"FiveView", KeyType::Int, 0}};
    for (const auto& c : cases) {
        // Without this flag a name absent from the table would skip both checks and pass
        // unnoticed.
        bool found = false;
        for (const auto& k : firstRunKeys()) {
            if (k.name != c.name) continue;
            found = true;
            EXPECT_EQ(k.type, c.type) << c.name;
            EXPECT_EQ(k.value, c.value) << c.name;
        }
        EXPECT_TRUE(found) << c.name;
    }
}

// Only items 5 to 12 of a category have a number, eight per category, and the others give 0. The
// numbers fit category * 8 + item - 4: Blusher, category 1, item 5 gives 8 + 1 = 9, and Dress,
// category 11, item 7 gives 88 + 3 = 91.
TEST(VideoKeys, NumbersOfKnownItems) {
    struct Case {
        VideoCategory category;
        int item;
        int number;
    } cases[] = {
        {VideoCategory::Hair, 5, 1},      {VideoCategory::Hair, 12, 8},   {VideoCategory::Lips, 7, 19},
        {VideoCategory::Necklace, 5, 57}, {VideoCategory::Dress, 7, 91},  {VideoCategory::Bindi, 12, 88},
        {VideoCategory::Dress, 12, 96},   {VideoCategory::Blusher, 5, 9}, {VideoCategory::Hair, 4, 0},
        {VideoCategory::Dress, 1, 0},     {VideoCategory::Lens, 13, 0},   {VideoCategory::Lens, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(videoKeyNumber(c.category, c.item), c.number)
            << static_cast<int>(c.category) << "/" << c.item;
}

TEST(VideoKeys, EveryNumberFrom1To96BelongsToExactlyOneItem) {
    // A multiset keeps repeats, so two items sharing a number would show as a count of 2. Twelve
    // categories of eight items make 96 entries; with each number from 1 to 96 found once, there
    // is no room for one outside the range.
    std::multiset<int> seen;
    for (int c = 0; c <= static_cast<int>(VideoCategory::Dress); ++c)
        for (int item = 5; item <= 12; ++item)
            seen.insert(videoKeyNumber(static_cast<VideoCategory>(c), item));
    ASSERT_EQ(seen.size(), 96u);
    for (int n = 1; n <= 96; ++n)
        EXPECT_EQ(seen.count(n), 1u) << n;
    EXPECT_EQ(videoKeyName(7), "V4VC_PlayVideo7");
    EXPECT_EQ(videoKeyName(91), "V4VC_PlayVideo91");
}

TEST(JniNames, MangleClassPathAndMethod) {
    EXPECT_EQ(jniExportName("com/quillfern/vowparlour/Feedback", "endGame"),
              "Java_com_quillfern_vowparlour_Feedback_endGame");
    // A slash becomes an underscore, so an underscore already in the path has to be written as _1
    // to stay distinct: b_c turns into b_1c.
    EXPECT_EQ(jniExportName("a/b_c/D", "go"), "Java_a_b_1c_D_go");
    // The build's mangled prefix and the class path it came from agree.
    EXPECT_EQ(std::string(JNI_NATIVE_NAME(myCppFunction)),
              jniExportName(kActivityClassPath, "myCppFunction"));
}

TEST(LinkCheck, OnlyAbsoluteWebLinksOfSaneLength) {
    struct Case {
        std::string link;
        bool ok;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a", true},
        {"https://user@host/x", true},
        {"", false},
        {"market://details?id=x", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https://", false},
        {"https:///path", false},
        {"https://host/with space", false},
        {"https://host/\nx", false},
        {"/relative/path", false},
        {"https://" + std::string(kMaxLinkLength, 'a'), false},
        {"https://h/" + std::string(kMaxLinkLength - 10, 'a'), true},
        // The port, when there is one, is a number from 1 to 65535.
        {"http://host:8080/a", true},
        {"http://host:abc/", false},
        {"http://host:0/", false},
        {"http://host:99999/", false},
        {"http://host:/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOpenableLink(c.link), c.ok) << c.link;
}

// The view counts only in level 5; elsewhere view 3 gives the same answer as view 0. An empty
// result means that the chain has no next screen, and the panel then returns to the level map. The
// interstitial follows from the level alone, so levels 9 and 0 load one although nothing comes
// next.
TEST(NextChain, ByLevelAndMehndiView) {
    struct Case {
        int level, subView;
        std::optional<Entry> next;
        bool interstitial;
    } cases[] = {
        {1, 0, Entry::onHairSpa, true},   {1, 3, Entry::onHairSpa, true},    {2, 3, Entry::onHandSpa, true},
        {3, 0, Entry::onLegSpa, true},    {4, 0, Entry::onMahendi1, true},   {5, 1, Entry::onMahendi2, false},
        {5, 2, Entry::onMahendi3, false}, {5, 3, Entry::onMakeup, false},    {5, 0, std::nullopt, false},
        {6, 3, Entry::onDressup, true},   {7, 0, Entry::onLastScreen, true}, {8, 0, Entry::onDoli, true},
        {9, 0, std::nullopt, true},       {0, 0, std::nullopt, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextEntry(c.level, c.subView), c.next) << c.level << "/" << c.subView;
        EXPECT_EQ(nextLoadsInterstitial(c.level), c.interstitial) << c.level;
    }
}

TEST(Routes, TableIsIndexedByEntry) {
    // Callers can use an entry's value as its index only while every row stands at its own number.
    // A row out of place is reported by its name.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(static_cast<int>(routes()[i].entry), i) << routes()[i].name;
}
