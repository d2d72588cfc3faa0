// The generated files as the engine's own readers take them: every particle description runs in the
// particle simulation (bursts end and empty themselves, showers keep going), and the clock skeleton's two
// animations move its hands and body.
#include "engine/platform/files/FileUtils.h"
#include "engine/platform/files/MissingAssets.h"
#include "engine/render/Image.h"
#include "engine/scene/particle/ParticleConfigReader.h"
#include "engine/scene/particle/ParticleSimulation.h"
#include "engine/scene/skeleton/Atlas.h"
#include "engine/scene/skeleton/SkeletonJsonReader.h"
#include "engine/scene/skeleton/SkeletonPose.h"
#include "tests/assets/AssetFiles.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace assets;
using namespace veil_test;

namespace {

// A fixed sequence in [-1, 1], so each run of a description is the same.
eng::particle::ParticleSimulation::Random steadyRandom() {
    auto state = std::make_shared<unsigned>(12345u);
    return [state] {
        *state = *state * 1664525u + 1013904223u;
        return static_cast<float>((*state >> 8) % 20001) / 10000.f - 1.f;
    };
}

} // namespace

TEST(EngineReadsAssets, TheFileLoaderFindsEveryNameTheGameAsksFor) {
    eng::FileUtils files;
    files.setSearchPaths({generatedAssetsDir()});
    eng::MissingAssets missing(files);
    for (const Entry& e : sourceManifest().entries)
        EXPECT_GT(files.getFileSize(e.name), 0) << e.name;
    EXPECT_TRUE(missing.names().empty()) << missing.names().front();
    // the list beside the files names the same files
    EXPECT_EQ(eng::readAssetList(generatedAssetsDir() + "/manifest.txt").size(),
              sourceManifest().entries.size());
    // a name spelt unlike the game's own is a miss the recorder reports
    EXPECT_FALSE(files.isFileExist("how amazing.mp3"));
    EXPECT_EQ(missing.names(), (std::vector<std::string>{"how amazing.mp3"}));
}

TEST(EngineReadsAssets, EveryPictureDecodesWithItsSizeAndShowsSomething) {
    for (const Entry& e : sourceManifest().entries) {
        if (e.kind() != Kind::Picture) continue;
        eng::Image image;
        std::string error;
        ASSERT_TRUE(image.initWithFile(generatedAssetsDir() + "/" + e.name, &error))
            << e.name << ": " << error;
        EXPECT_EQ(image.getWidth(), e.width) << e.name;
        EXPECT_EQ(image.getHeight(), e.height) << e.name;
        int seen = 0, clear = 0, seeThrough = 0;
        const auto& px = image.getData();
        for (size_t i = 3; i < px.size(); i += 4) {
            seen += px[i] > 0;
            clear += px[i] == 0;
            seeThrough += px[i] > 0 && px[i] < 255;
        }
        EXPECT_GT(seen, 0) << e.name << " is blank";
        if (e.cls == "opaque") {
            EXPECT_EQ(clear + seeThrough, 0) << e.name << " lets something through";
        }
        // an overlay lies on something else and must let it show
        if (e.cls == "overlay") {
            EXPECT_GT(clear + seeThrough, 0) << e.name << " hides what it lies on";
        }
    }
}

TEST(EngineReadsAssets, EveryParticleDescriptionRunsAndBurstsRemoveThemselves) {
    for (const Entry& e : sourceManifest().entries) {
        if (e.cls != "particle") continue;
        auto result = eng::particle::readParticleConfig(slurp(generatedAssetsDir() + "/" + e.name));
        ASSERT_TRUE(result.config) << e.name << ": " << result.error;
        const auto& config = *result.config;
        EXPECT_TRUE(sourceManifest().find(config.textureFileName))
            << e.name << " names " << config.textureFileName;
        eng::particle::ParticleSimulation sim(config, steadyRandom());
        bool finite = config.duration > 0;
        int peak = 0;
        // 1/60 s steps for the burst's length, the longest life and a margin
        float total = (finite ? config.duration : 2.f) + config.life + config.lifeVariance + 0.5f;
        for (float t = 0; t < total; t += 1.f / 60) {
            sim.update(1.f / 60, 0, 0);
            peak = std::max(peak, static_cast<int>(sim.particles().size()));
        }
        EXPECT_GT(peak, 3) << e.name << " shows almost nothing";
        EXPECT_LE(peak, config.maxParticles) << e.name;
        if (finite) {
            EXPECT_TRUE(sim.isFinished()) << e.name << " is a burst that does not end";
        } else {
            EXPECT_FALSE(sim.isFinished()) << e.name;
            EXPECT_FALSE(sim.particles().empty()) << e.name << " stops on its own";
        }
    }
}

TEST(EngineReadsAssets, ClockSkeletonTurnsItsHandsAndRings) {
    auto skeleton = eng::skeleton::readSkeletonJson(slurp(generatedAssetsDir() + "/clock_animation.json"));
    ASSERT_TRUE(skeleton.data) << skeleton.error;
    auto atlas = eng::skeleton::readAtlas(slurp(generatedAssetsDir() + "/clock_animation.atlas"));
    ASSERT_TRUE(atlas.atlas) << atlas.error;
    const auto& data = *skeleton.data;
    for (const auto& entry : data.skin) {
        ASSERT_NE(atlas.atlas->findRegion(entry.attachment.region), nullptr) << entry.attachment.region;
    }
    const auto* run = data.findAnimation("clock_1");
    const auto* ring = data.findAnimation("clock_2");
    ASSERT_TRUE(run && ring);
    EXPECT_FLOAT_EQ(run->duration, 4.f);
    EXPECT_FLOAT_EQ(ring->duration, 2.f);

    auto boneIndex = [&](const std::string& name) {
        for (size_t i = 0; i < data.bones.size(); ++i)
            if (data.bones[i].name == name) return static_cast<int>(i);
        return -1;
    };
    int minute = boneIndex("minute"), body = boneIndex("body");
    ASSERT_GE(minute, 0);
    ASSERT_GE(body, 0);
    eng::skeleton::SkeletonPose pose(data);
    auto rotationAt = [&](const eng::skeleton::Animation& anim, float t, int bone) {
        pose.setToSetupPose();
        pose.apply(anim, t);
        return pose.bones()[bone].rotation;
    };
    // the minute hand sweeps a full turn in the 4 s run, a quarter each second, clockwise
    EXPECT_NEAR(rotationAt(*run, 1.f, minute) - rotationAt(*run, 0.f, minute), -90.f, 0.5f);
    EXPECT_NEAR(rotationAt(*run, 2.f, minute) - rotationAt(*run, 0.f, minute), -180.f, 0.5f);
    // ringing shakes the body and settles it again at the end
    EXPECT_GT(std::abs(rotationAt(*ring, 0.1f, body) - rotationAt(*ring, 0.f, body)), 2.f);
    EXPECT_NEAR(rotationAt(*ring, 2.f, body), rotationAt(*ring, 0.f, body), 0.01f);
}
