// A long headless run must not grow without bound: with no window to present to, the driver keeps
// every frame it is given queued unless the renderer makes it catch up now and then.
#include "game/shell/launch/AppDelegate.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/ProcessMemory.h"

#include <gtest/gtest.h>

using veil_test::FrontWorld;
using veil_test::HeadlessScreen;

TEST(HeadlessMemory, TheTitleDrawnForThreeThousandFramesStaysBounded) {
    FrontWorld world(768, 1024, veil_test::offline());
    HeadlessScreen gl(768, 1024);
    ASSERT_TRUE(gl.ready());
    gameStartupHook(nullptr);
    ASSERT_TRUE(currentApplication()->applicationDidFinishLaunching());
    world.frames(300); // the title's pictures are loaded and its choreography runs
    ASSERT_EQ(world.topClass(), "MainScreen");
    const long before = veil_test::residentKiB();
    ASSERT_GT(before, 0);
    world.frames(3000);
    // Unbounded, the driver's queue grows by hundreds of megabytes over these frames; bounded, by
    // little. The bound leaves room for allocator noise and the sanitizers' bookkeeping.
    EXPECT_LT(veil_test::residentKiB() - before, 200 * 1024) << "resident set grew from " << before << " KiB";
    gameShutdown();
}
