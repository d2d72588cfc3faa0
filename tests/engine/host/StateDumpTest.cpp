#include "engine/host/StateDump.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

TEST(StateDump, ProvidersWriteOneObjectInRegistrationOrder) {
    eng::clearDumpProviders();
    EXPECT_EQ(eng::writeStateDump(), "{}");
    int level = 3;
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
    EXPECT_EQ(doc.MemberBegin()->name.GetString(), std::string("globals"));
    EXPECT_FALSE(doc.HasMember("silent"));
    eng::clearDumpProviders();
}
