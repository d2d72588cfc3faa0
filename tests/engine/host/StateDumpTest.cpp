#include "engine/host/StateDump.h"
#include "engine/base/RefPtr.h"
#include "engine/host/SceneTree.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

TEST(StateDump, ProvidersWriteOneObjectInRegistrationOrder) {
    eng::clearDumpProviders();
    EXPECT_EQ(eng::writeStateDump(), "{}");
    int level = 3;
    // Holds level by reference, so the later change to 5 shows in the dump. The local must outlive
    // the registration.
    eng::registerDumpProvider("globals", [&](eng::JsonWriter& w) {
        w.StartObject();
        w.Key("level");
        w.Int(level);
        w.EndObject();
    });
    eng::registerDumpProvider("log", [](eng::JsonWriter& w) {
        w.StartArray();
        w.String("a \"quoted\" line");
        w.EndArray();
    });
    // Writing nothing after its key would break the document, so an error object is expected in
    // this provider's place.
    eng::registerDumpProvider("silent", [](eng::JsonWriter&) {});
    level = 5; // providers are asked at dump time
    EXPECT_EQ(eng::writeStateDump(), R"({"globals":{"level":5},"log":["a \"quoted\" line"],)"
                                     R"("silent":{"error":"the provider wrote no complete JSON value"}})");

    eng::registerDumpProvider("globals",
                              [](eng::JsonWriter& w) { w.Bool(true); }); // replaces, keeps its place
    eng::unregisterDumpProvider("silent");
    rapidjson::Document doc;
    doc.Parse(eng::writeStateDump().c_str());
    ASSERT_FALSE(doc.HasParseError());
    EXPECT_TRUE(doc["globals"].GetBool());
    // The replaced provider must still be the first member, not move behind "log".
    EXPECT_EQ(doc.MemberBegin()->name.GetString(), std::string("globals"));
    EXPECT_FALSE(doc.HasMember("silent"));
    eng::clearDumpProviders();
}

// Whatever the state holds, the files stay JSON: numbers that are not finite are written as null, in a
// dump and in a scene tree alike.
TEST(StateDump, NumbersThatAreNotFiniteAreWrittenAsNull) {
    eng::clearDumpProviders();
    eng::registerDumpProvider("numbers", [](eng::JsonWriter& w) {
        w.StartArray();
        w.Double(std::numeric_limits<double>::infinity());
        w.Double(std::nan(""));
        w.Double(1.5);
        w.EndArray();
    });
    EXPECT_EQ(eng::writeStateDump(), R"({"numbers":[null,null,1.5]})");
    eng::clearDumpProviders();

    // The RefPtr keeps the root alive while its tree is written; the child is reached through the
    // root.
    eng::RefPtr<eng::Node> root(eng::Node::create());
    eng::Node* lost = eng::Node::create();
    lost->setPosition(std::numeric_limits<float>::infinity(), std::nanf(""));
    root->addChild(lost);
    rapidjson::Document doc;
    doc.Parse(eng::writeSceneTree(root.get(), eng::TreeFrame{}).c_str());
    ASSERT_FALSE(doc.HasParseError());
    const auto& position = doc["scene"]["children"][0]["position"];
    EXPECT_TRUE(position[0].IsNull());
    EXPECT_TRUE(position[1].IsNull());
}

// Text from outside (a downloaded document's) may hold bytes that are no UTF-8 and a NUL: the files stay
// JSON text, each such byte written as U+FFFD and the NUL escaped, in a dump and in a scene tree alike.
TEST(StateDump, TextThatIsNoUtf8IsWrittenWithReplacementCharacters) {
    const std::string hostile("caf\xC3\xA9 \xFF\xFE ok\0end \xE2\x82", 18);
    const std::string expected =
        "caf\xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD ok" + std::string(1, '\0') + "end \xEF\xBF\xBD\xEF\xBF\xBD";
    auto parsed = [](const std::string& text) {
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str(), text.size());
        return doc;
    };
    eng::clearDumpProviders();
    eng::registerDumpProvider("texts", [&](eng::JsonWriter& w) {
        w.StartObject();
        w.Key(hostile.c_str(), static_cast<rapidjson::SizeType>(hostile.size()));
        w.String(hostile.c_str(), static_cast<rapidjson::SizeType>(hostile.size()));
        w.Key("\xC0\xAF");
        w.String("\xED\xA0\x80"); // an overlong slash and a surrogate: no UTF-8 either
        w.EndObject();
    });
    const rapidjson::Document dump = parsed(eng::writeStateDump());
    eng::clearDumpProviders();
    ASSERT_FALSE(dump.HasParseError()) << "the dump is valid UTF-8 JSON";
    const auto& texts = dump["texts"];
    ASSERT_EQ(texts.MemberCount(), 2u);
    EXPECT_EQ(std::string(texts.MemberBegin()->name.GetString(), texts.MemberBegin()->name.GetStringLength()),
              expected);
    EXPECT_EQ(
        std::string(texts.MemberBegin()->value.GetString(), texts.MemberBegin()->value.GetStringLength()),
        expected);
    EXPECT_STREQ((texts.MemberBegin() + 1)->name.GetString(), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_STREQ((texts.MemberBegin() + 1)->value.GetString(), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");

    eng::RefPtr<eng::Node> root(eng::Node::create());
    root->setName(hostile);
    const rapidjson::Document tree = parsed(eng::writeSceneTree(root.get(), eng::TreeFrame{}));
    ASSERT_FALSE(tree.HasParseError()) << "the tree is valid UTF-8 JSON";
    const auto& name = tree["scene"]["name"];
    EXPECT_EQ(std::string(name.GetString(), name.GetStringLength()), expected);
}
