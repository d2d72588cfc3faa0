/*
 * Resets the globals, changes one number and one array element, has writeGlobals serialize them,
 * and checks the parsed JSON for both the changed and the initial values.
 */
#include "game/shell/dump/GlobalsDump.h"
#include "game/shell/state/Globals.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

TEST(GlobalsDump, WritesInitialValuesAndCurrentOnes) {
    resetGlobals(); // the values of a fresh run, whatever earlier cases of this process left
    const int savedLevel = LevelNumber;
    const std::string savedName = webStrName[3];
    LevelNumber = 7;
    // Holds a quote and a backslash, which JSON must escape; unescaped, the quote would end the
    // string early and break the parse.
    webStrName[3] = "Quote \" and \\ back";
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writeGlobals(writer);
    // Restored before the first ASSERT, which could leave the test early; the buffer already holds
    // the text.
    LevelNumber = savedLevel;
    webStrName[3] = savedName;

    rapidjson::Document doc;
    doc.Parse(buffer.GetString());
    ASSERT_FALSE(doc.HasParseError());
    EXPECT_EQ(doc["LevelNumber"].GetInt(), 7);
    EXPECT_EQ(doc["isWebPosterLoaded"].GetInt(), 3);
    EXPECT_EQ(doc["CallCount"].GetInt(), 16);
    EXPECT_TRUE(doc["isSplash"].GetBool());
    EXPECT_TRUE(doc["ShowAddWork"].GetBool());
    EXPECT_EQ(doc["MahendiNo"].GetInt(), 1);
    EXPECT_EQ(doc["addcount"].GetInt(), 0);
    EXPECT_FALSE(doc["isSharePoster"].GetBool());
    EXPECT_FALSE(doc["Setting"].GetBool());
    ASSERT_EQ(doc["webStrName"].Size(), 100u);
    EXPECT_STREQ(doc["webStrName"][3].GetString(), "Quote \" and \\ back");
    EXPECT_EQ(doc["webTexture"].Size(), 100u);
}
