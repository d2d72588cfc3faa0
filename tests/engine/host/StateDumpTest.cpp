#include "engine/host/StateDump.h"
#include "engine/host/AtomicFile.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

TEST(AtomicFile, ReplacesTheTargetWholeOrLeavesItAlone) {
    const auto dir = std::filesystem::path(testing::TempDir()) / ("atomic-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto target = (dir / "out.json").string();
    auto read = [&] {
        std::ifstream in(target);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    EXPECT_EQ(eng::writeFileAtomically(target, "first"), "");
    EXPECT_EQ(read(), "first");
    EXPECT_EQ(eng::writeFileAtomically(target, "second"), "");
    EXPECT_EQ(read(), "second");
    EXPECT_NE(eng::writeFileAtomically((dir / "no" / "such" / "dir.json").string(), "x"), "");
    std::filesystem::create_directories(dir / "busy.json" / "inside"); // a folder in the way: rename fails
    EXPECT_NE(eng::writeFileAtomically((dir / "busy.json").string(), "x"), "");
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1); // no temporary left behind
    std::filesystem::remove_all(dir);
}
