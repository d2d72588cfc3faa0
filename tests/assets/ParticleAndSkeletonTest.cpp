// The hand-written particle descriptions and the clock skeleton, as the engine's readers will see them.
#include "tests/assets/AssetFiles.h"
#include "tools/manifest/Manifest.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <set>
#include <sstream>

using namespace assets;
using namespace veil_test;

namespace {

// Set during static initialisation, which works because generatedAssetsDir builds its result from
// a compile-time path and needs no other global to be ready.
const std::string kAssetsDir = generatedAssetsDir();

// Throws when the key is absent or its text does not start with a number, so check that a key
// exists first if the test should go on without it.
double number(const std::map<std::string, std::string>& d, const std::string& key) {
    return std::stod(d.at(key));
}

} // namespace

TEST(ParticleFiles, EachParsesWithTheKeysTheEngineReads) {
    // Adding a key here demands it of every particle file in the manifest. Missing keys are
    // reported one by one, so a single run lists them all.
    static const char* required[] = {"maxParticles",
                                     "emissionRate",
                                     "particleLifespan",
                                     "particleLifespanVariance",
                                     "duration",
                                     "emitterType",
                                     "angle",
                                     "angleVariance",
                                     "speed",
                                     "speedVariance",
                                     "gravityx",
                                     "gravityy",
                                     "startParticleSize",
                                     "finishParticleSize",
                                     "startColorRed",
                                     "startColorGreen",
                                     "startColorBlue",
                                     "startColorAlpha",
                                     "finishColorRed",
                                     "finishColorGreen",
                                     "finishColorBlue",
                                     "finishColorAlpha",
                                     "rotationStart",
                                     "rotationEnd",
                                     "sourcePositionVariancex",
                                     "sourcePositionVariancey",
                                     "positionType",
                                     "blendFuncSource",
                                     "blendFuncDestination",
                                     "textureFileName",
                                     "maxRadius",
                                     "minRadius",
                                     "rotatePerSecond"};
    // Without this count the test would pass having checked nothing if the manifest had no
    // particle entries.
    int seen = 0;
    for (const Entry& e : sourceManifest().entries) {
        if (e.cls != "particle") continue;
        ++seen;
        auto dict = readPlistDict(slurp(kAssetsDir + "/" + e.name));
        ASSERT_TRUE(dict) << e.name << " is not a property list";
        for (const char* key : required)
            EXPECT_TRUE(dict->count(key)) << e.name << " lacks " << key;
        // The missing key has already been reported above; going on would throw from at() and hide
        // the results of the remaining files.
        if (!dict->count("duration") || !dict->count("textureFileName")) continue;
        double duration = number(*dict, "duration");
        // bursts end on their own so that they remove themselves; showers, steam and the like run until
        // stopped
        if (e.role.find("finite") != std::string::npos) {
            // The manifest's role text decides which duration is right. "finite" is looked for
            // first, so a role holding both words is held to the burst rule.
            EXPECT_GT(duration, 0) << e.name;
        } else if (e.role.find("until") != std::string::npos) {
            // Exactly -1 is required; 0 or another negative number fails too.
            EXPECT_EQ(duration, -1) << e.name;
        } else {
            ADD_FAILURE() << e.name << ": its role says neither finite nor until stopped";
        }
        const Entry* texture = sourceManifest().find(dict->at("textureFileName"));
        ASSERT_NE(texture, nullptr) << e.name << " names a texture the manifest lacks";
        EXPECT_EQ(texture->kind(), Kind::Picture);
        EXPECT_GT(number(*dict, "maxParticles"), 0) << e.name;
        EXPECT_GT(number(*dict, "particleLifespan"), 0) << e.name;
        int mode = static_cast<int>(number(*dict, "emitterType"));
        EXPECT_TRUE(mode == 0 || mode == 1) << e.name;
        // maxRadius must be present in both modes but has to be positive only in mode 1.
        if (mode == 1) {
            EXPECT_GT(number(*dict, "maxRadius"), 0) << e.name;
        }
    }
    EXPECT_GT(seen, 0);
}

// The failing cases each stop readPlistDict at a different point: a key with no element after it,
// a plist whose child is not a dict, and text that has no plist at all.
TEST(ParticleFiles, ReaderRejectsWhatIsNotAPropertyList) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"<plist><dict><key>a</key><real>1</real></dict></plist>", true},
        {"<plist><dict><key>a</key></dict></plist>", false},
        {"<plist><array/></plist>", false},
        {"not xml", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPlistDict(c.text).has_value(), c.ok) << c.text;
}

namespace {

// Regions of an atlas text: name -> (width, height); the page picture's name and size.
struct Atlas {
    // An empty page means no name line has been read yet; readAtlas uses that to tell the page
    // from the regions.
    std::string page;
    int pageW = 0, pageH = 0;
    std::map<std::string, std::pair<int, int>> regions;
};

// Reads line by line with current as its only memory of position: a size belongs to the last
// region named. "clock.png", "size: 256,128", "hand", "  size: 20, 90" gives a 256 x 128 page and
// a region hand of (20, 90). Other attributes are passed over.
Atlas readAtlas(const std::string& text) {
    Atlas a;
    std::istringstream in(text);
    std::string line, current;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // Indentation separates a region's attributes from the page's own, as both have a "size:"
        // line.
        bool indented = line[0] == ' ';
        auto colon = line.find(':');
        // An unindented line without a colon is a name. The first is the page, and each later one
        // opens a region that stays at (0, 0) until its size is read.
        if (!indented && colon == std::string::npos) {
            if (a.page.empty())
                a.page = line;
            else
                current = line, a.regions[current] = {0, 0};
        } else if (!indented && line.rfind("size:", 0) == 0) {
            std::sscanf(line.c_str(), "size: %d,%d", &a.pageW, &a.pageH);
        } else if (indented && !current.empty() && line.find("size:") != std::string::npos &&
                   line.find("orig") == std::string::npos) {
            // Parsing starts after the colon, so the depth of the indentation does not matter.
            std::sscanf(line.substr(line.find(':') + 1).c_str(), " %d, %d", &a.regions[current].first,
                        &a.regions[current].second);
        }
    }
    return a;
}

// Walks bone, then timeline, then key, and returns the largest time found, or 0 when there are no
// keys. Keys at 0, 2 and 4 in one timeline and 0 and 3 in another give 4. Every timeline must be
// an array whose keys carry a numeric "time".
double lastKeyTime(const rapidjson::Value& timelines) {
    double last = 0;
    for (auto bone = timelines.MemberBegin(); bone != timelines.MemberEnd(); ++bone)
        for (auto tl = bone->value.MemberBegin(); tl != bone->value.MemberEnd(); ++tl)
            for (const auto& key : tl->value.GetArray())
                last = std::max(last, key["time"].GetDouble());
    return last;
}

} // namespace

TEST(ClockSkeleton, HasBothAnimationsOfTheRightLengthAndItsAttachmentsAreInTheAtlas) {
    std::string json = slurp(kAssetsDir + "/clock_animation.json");
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    ASSERT_FALSE(doc.HasParseError());
    // rapidjson's operator[] needs the member to exist, so these sections are asserted before
    // being indexed.
    ASSERT_TRUE(doc.IsObject() && doc.HasMember("bones") && doc.HasMember("slots") &&
                doc.HasMember("skins") && doc.HasMember("animations"));
    const auto& anims = doc["animations"];
    ASSERT_TRUE(anims.HasMember("clock_1") && anims.HasMember("clock_2"));
    // the clock runs for 4 s and rings in the 2 s before it slides away
    EXPECT_DOUBLE_EQ(lastKeyTime(anims["clock_1"]["bones"]), 4.0);
    EXPECT_DOUBLE_EQ(lastKeyTime(anims["clock_2"]["bones"]), 2.0);

    // Filled in file order while the bones are checked, so a parent counts only if it was listed
    // before its child. Afterwards it holds all the names and serves the check on the animations.
    std::set<std::string> bones;
    for (const auto& b : doc["bones"].GetArray()) {
        if (b.HasMember("parent")) {
            EXPECT_TRUE(bones.count(b["parent"].GetString())) << "parent after child";
        }
        bones.insert(b["name"].GetString());
    }
    // An animation may move only bones the skeleton declares; a misspelt bone name is caught here.
    for (auto a = anims.MemberBegin(); a != anims.MemberEnd(); ++a)
        for (auto b = a->value["bones"].MemberBegin(); b != a->value["bones"].MemberEnd(); ++b)
            EXPECT_TRUE(bones.count(b->name.GetString())) << b->name.GetString();

    Atlas atlas = readAtlas(slurp(kAssetsDir + "/clock_animation.atlas"));
    // The page name ties the atlas to the manifest: it must be an entry there, and the size the
    // atlas states must equal the declared one, or the regions would be cut from a picture of
    // another size.
    const Entry* page = sourceManifest().find(atlas.page);
    ASSERT_NE(page, nullptr) << "atlas page " << atlas.page << " not in the manifest";
    EXPECT_EQ(page->width, atlas.pageW);
    EXPECT_EQ(page->height, atlas.pageH);
    const auto& skin = doc["skins"]["default"];
    for (const auto& slot : doc["slots"].GetArray()) {
        std::string name = slot["attachment"].GetString();
        // Asserted because regions[name] below would otherwise insert a (0, 0) region and report a
        // misleading size mismatch.
        ASSERT_TRUE(atlas.regions.count(name)) << name << " has no atlas region";
        // The skin is indexed by slot name and then by attachment name, and that attachment name
        // is also the atlas region's name.
        const auto& att = skin[slot["name"].GetString()][name.c_str()];
        // The sizes must match exactly, so a region redrawn at another size needs its attachment
        // in the skeleton file changed too.
        EXPECT_EQ(att["width"].GetInt(), atlas.regions[name].first) << name;
        EXPECT_EQ(att["height"].GetInt(), atlas.regions[name].second) << name;
    }
}
