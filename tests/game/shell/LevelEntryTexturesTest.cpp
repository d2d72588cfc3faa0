// The pictures of a level entry: a second visit takes them from the cache only while the first still shows,
// the purge after an entry leaves only what the screens on stage use, and pictures still being decoded when
// their scene goes do no harm.
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "game/screens/LevelSelect.h"
#include "game/shell/navigation/ScreenManager.h"
#include "tests/support/FrontWorld.h"

#include <set>
#include <string>
#include <vector>

using veil_test::FrontWorld;
using veil_test::HeadlessScreen;

namespace {

eng::TextureCache& cache() {
    return eng::TextureCache::getInstance();
}

std::set<std::string> cachedKeys() {
    const std::vector<std::string> keys = cache().getKeys();
    return {keys.begin(), keys.end()};
}

// The level map, then the route's purge of an entry to the hair spa: the keys left in the cache.
std::set<std::string> keysAfterHairSpaEntry(FrontWorld& world, bool throughFaceSpa) {
    world.start(LevelSelect::scene());
    if (throughFaceSpa) {
        ScreenManager::onFaceSpa();
        world.advance(2);
        ScreenManager::onLevelSelect();
    }
    world.advance(2);
    ScreenManager::onHairSpa();
    return cachedKeys();
}

} // namespace

// The face spa entered, left for the level map, and entered again: while the face spa still fades out its
// pictures are taken from the cache; once it has left, the second purge has dropped them and they are
// read again.
TEST(LevelEntryTextures, SecondEntryTakesThePicturesOnlyWhileTheFirstStillShows) {
    struct Case {
        const char* name;
        float secondsAway; // on the level map before the second entry
        bool decodesAgain;
    };
    const Case cases[] = {{"while the face spa fades out", 0.5f, false}, {"after it has left", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontWorld world;
        HeadlessScreen gl(768, 1024);
        ASSERT_TRUE(gl.ready());
        world.start(LevelSelect::scene());
        const std::size_t beforeFirst = cache().getFilesLoaded();
        ScreenManager::onFaceSpa();
        const std::size_t firstEntry = cache().getFilesLoaded() - beforeFirst;
        EXPECT_GT(firstEntry, 20u);
        world.advance(2);
        ScreenManager::onLevelSelect();
        world.advance(c.secondsAway);
        EXPECT_EQ(cache().getTextureForKey("spa_bg.png") == nullptr, c.decodesAgain);

        const std::size_t beforeSecond = cache().getFilesLoaded();
        ScreenManager::onFaceSpa();
        EXPECT_EQ(cache().getFilesLoaded() > beforeSecond, c.decodesAgain);
        EXPECT_NE(cache().getTextureForKey("spa_bg.png"), nullptr);
        world.advance(2);
        EXPECT_EQ(world.topClass(), "FaceSpa");
    }
}

TEST(LevelEntryTextures, PurgeAfterAnEntryLeavesOnlyTheScreensOnStage) {
    std::set<std::string> fresh, afterFaceSpa;
    {
        FrontWorld world;
        fresh = keysAfterHairSpaEntry(world, false);
    }
    {
        FrontWorld world;
        afterFaceSpa = keysAfterHairSpaEntry(world, true);
    }
    // The level map and the hair spa, as if the face spa had never been visited.
    EXPECT_TRUE(fresh.count("se_bg.png") && fresh.count("Se_BT_2.png"));
    EXPECT_FALSE(afterFaceSpa.count("spa_model.png"));
    EXPECT_EQ(afterFaceSpa, fresh);
}

TEST(LevelEntryTextures, LevelLeftWhileItsPicturesDecodeIsHarmless) {
    FrontWorld world;
    HeadlessScreen gl(768, 1024);
    ASSERT_TRUE(gl.ready());
    world.start(LevelSelect::scene());
    // Entered and replaced within one frame, twice: the face spa's pictures are dropped mid-decode.
    for (int round = 0; round < 2; ++round) {
        ScreenManager::onFaceSpa();
        ScreenManager::onLevelSelect();
        world.frames(1);
        ScreenManager::onHairSpa();
        world.frames(1);
        ScreenManager::onLevelSelect();
        world.advance(2);
    }
    EXPECT_EQ(world.topClass(), "LevelSelect");
    ScreenManager::onFaceSpa();
    world.advance(2);
    EXPECT_EQ(world.topClass(), "FaceSpa");
    // Its layers as queued: most lie under the eraser's opaque canvas, which hides them from the draw.
    const eng::FrameStats stats = eng::Renderer::current()->lastFrameStats();
    EXPECT_GT(stats.quads + stats.hiddenQuads, 20u);
}
