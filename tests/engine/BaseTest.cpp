/*
 * Exercises reference counting, log capture, the random generator and the application singleton
 * without running a frame. Ownership is measured from outside: a counted object changes an int
 * that the test holds, so a leak or an early delete shows as a wrong number. The pool, sink, seed
 * and current application are reached through global calls, so tests drain, restore or reseed
 * them.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace eng;

namespace {

// The int behind alive must outlive the object, because the destructor writes to it.
struct Counted : Ref {
    int* alive;
    explicit Counted(int* a) : alive(a) { ++*alive; }
    ~Counted() override { --*alive; }
};

} // namespace

TEST(RefCounting, RetainReleaseAndRefPtrShareOwnership) {
    int alive = 0;
    auto* object = new Counted(&alive);
    {
        RefPtr<Counted> a(object);
        RefPtr<Counted> b = a;
        // One reference from new plus one each for a and b makes 3; the release below and the
        // closing brace drop them again.
        EXPECT_EQ(object->getReferenceCount(), 3u);
        object->release(); // the creation reference
    }
    EXPECT_EQ(alive, 0);
}

TEST(RefCounting, AutoreleasedObjectsLiveUntilThePoolDrains) {
    int alive = 0;
    // Empties what earlier code left in the pool, so the next drain acts on these two objects.
    AutoreleasePool::current().drain();
    autoreleased(new Counted(&alive));
    // kept adds a reference of its own, so the drain takes alive from 2 to 1 and the reset takes
    // it to 0.
    RefPtr<Counted> kept(autoreleased(new Counted(&alive)));
    EXPECT_EQ(alive, 2);
    AutoreleasePool::current().drain();
    EXPECT_EQ(alive, 1);
    kept.reset();
    EXPECT_EQ(alive, 0);
}

TEST(LogCaptureTest, KeepsExactTextsAndTagsAndRestoresTheSink) {
    std::vector<std::string> outer;
    LogSink previous = setLogSink([&](const LogLine& l) { outer.push_back(l.text); });
    {
        LogCapture capture;
        log("Move: X= %f  and  Y=%f", 1.5, 2.0);
        log("\n");
        logWithTag("main", "started %d", 1);
        EXPECT_EQ(capture.texts(),
                  (std::vector<std::string>{"Move: X= 1.500000  and  Y=2.000000", "\n", "started 1"}));
        EXPECT_EQ(capture.lines()[2].tag, "main");
        EXPECT_TRUE(capture.contains("\n"));
    }
    // The capture has ended, so this line reaches the outer sink; the three captured ones were not
    // passed on to it.
    log("after");
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
    setLogSink(previous);
}

TEST(LogCaptureTest, TakesLinesFromOtherThreads) {
    LogCapture capture;
    std::thread worker([] {
        for (int i = 0; i < 50; ++i)
            log("line %d", i);
    });
    // Joining first means that all 50 lines have been logged before they are counted.
    worker.join();
    EXPECT_EQ(capture.texts().size(), 50u);
}

TEST(RandomTest, SeedRepeatsTheSequenceAndRangesHold) {
    random::seed(42);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(random::next());
    random::seed(42);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(random::next(), first[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        int v = random::between(0, 14);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 14);
        float u = random::unit();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
}

namespace {

struct App : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void initGLContextAttrs() override { setGLContextAttrs({8, 8, 8, 8, 24, 8, 0}); }
};

} // namespace

TEST(ApplicationTest, SharedInstanceSurvivesTheOldOneDyingAfterTheNewOneIsMade) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    auto* first = new App;
    EXPECT_EQ(Application::getInstance(), first);
    auto* second = new App; // a second start-up makes the new object before destroying the old
    // By now second is the shared instance, so destroying first must not clear the pointer.
    delete first;
    EXPECT_EQ(Application::getInstance(), second);
    second->initGLContextAttrs();
    EXPECT_EQ(second->getGLContextAttrs().depthBits, 24);
    EXPECT_EQ(second->getGLContextAttrs().stencilBits, 8);
    EXPECT_EQ(second->getGLContextAttrs().multisamplingCount, 0);
    delete second;
    EXPECT_EQ(Application::getInstance(), nullptr);
}
