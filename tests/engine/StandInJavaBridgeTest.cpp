/*
 * Checks a Java bridge that runs native functions in place of Java methods, and the way callbacks
 * from other threads reach the main thread. Methods are found by class, name and signature
 * together, and calls are recorded along with whether a method was found. The callback tests bind
 * a task queue themselves: posted callbacks wait until it is drained, even those posted before a
 * queue was bound.
 */
#include "engine/platform/java/StandInJavaBridge.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/platform/java/JavaBridge.h"
#include "engine/platform/mainthread/MainThread.h"

#include <gtest/gtest.h>
#include <thread>

using eng::JavaBridge;
using eng::StandInJavaBridge;

namespace {
// Class name in the slash-separated form that JNI uses.
constexpr const char* kActivity = "com/quillfern/vowparlour/AppActivity";
}

TEST(StandInJavaBridge, DefinedMethodsRunAndMissingOnesAreQuietNoOps) {
    StandInJavaBridge bridge;
    std::vector<std::string> links;
    bool online = true;
    bridge.define(kActivity, "showMoreApps", "(Ljava/lang/String;)V",
                  [&](const std::vector<std::string>& args) {
                      links.push_back(args.at(0));
                      return false;
                  });
    // The flag is captured by reference, so changing it later changes the answer without defining
    // the method again.
    bridge.define(kActivity, "isConnected", "()Z", [&](const std::vector<std::string>&) { return online; });

    // For a void method the result tells whether the method was found and run. The handler's own
    // return value, false here, is ignored.
    EXPECT_TRUE(bridge.callStaticVoid(kActivity, "showMoreApps", "(Ljava/lang/String;)V", {"https://a"}));
    EXPECT_TRUE(bridge.callStaticBoolean(kActivity, "isConnected", "()Z", {}));
    online = false;
    EXPECT_FALSE(bridge.callStaticBoolean(kActivity, "isConnected", "()Z", {}));
    EXPECT_FALSE(bridge.callStaticVoid(kActivity, "hideAd", "()V", {})); // not defined
    EXPECT_FALSE(bridge.callStaticVoid("other/Activity", "showMoreApps", "(Ljava/lang/String;)V",
                                       {"x"}));                                // other class
    EXPECT_FALSE(bridge.callStaticVoid(kActivity, "showMoreApps", "()V", {})); // other signature
    bridge.remove(kActivity, "isConnected", "()Z");
    // A missing boolean method answers false, just like one that returned false. The found flag in
    // the recorded calls tells the two apart.
    EXPECT_FALSE(
        bridge.callStaticBoolean(kActivity, "isConnected", "()Z", {})); // like an activity without it
    EXPECT_EQ(links, std::vector<std::string>{"https://a"});

    auto calls = bridge.calls();
    // Calls to missing methods are recorded as well, while define and remove are not. Index 3 is
    // the first miss, "hideAd", and index 6 is "isConnected" after its removal.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].name, "showMoreApps");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"https://a"});
    EXPECT_TRUE(calls[0].found);
    EXPECT_FALSE(calls[3].found);
    EXPECT_EQ(calls[3].name, "hideAd");
    EXPECT_FALSE(calls[6].found);
    bridge.clearCalls();
    EXPECT_TRUE(bridge.calls().empty());
}

TEST(StandInJavaBridge, RefusesWhatTheJniBridgeRefuses) {
    StandInJavaBridge bridge;
    int runs = 0;
    // The comma expression counts the run and then returns false.
    bridge.define(kActivity, "setValueForCheckScreen", "(Ljava/lang/String;)V",
                  [&](const std::vector<std::string>&) { return ++runs, false; });
    eng::LogCapture capture;
    // Three refusals follow: an argument that is not valid UTF-8, too few arguments for the
    // signature, and a void method called as a boolean one. Each is logged once and none reaches
    // the handler.
    EXPECT_FALSE(
        bridge.callStaticVoid(kActivity, "setValueForCheckScreen", "(Ljava/lang/String;)V", {"\xc0\x80"}));
    EXPECT_FALSE(bridge.callStaticVoid(kActivity, "setValueForCheckScreen", "(Ljava/lang/String;)V", {}));
    EXPECT_FALSE(
        bridge.callStaticBoolean(kActivity, "setValueForCheckScreen", "(Ljava/lang/String;)V", {"x"}));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(capture.texts().size(), 3u);
    // The same method still runs when called properly, so a refusal leaves its definition in
    // place.
    EXPECT_TRUE(
        bridge.callStaticVoid(kActivity, "setValueForCheckScreen", "(Ljava/lang/String;)V", {"closeApp"}));
    EXPECT_EQ(runs, 1);
}

TEST(JavaBridge, WithoutABackendEveryMethodIsMissing) {
    JavaBridge::setInstance(nullptr);
    // Even with no backend set, getInstance gives an object that can be called, so callers need no
    // null check.
    EXPECT_FALSE(JavaBridge::getInstance()->callStaticBoolean(kActivity, "isConnected", "()Z", {}));
    EXPECT_FALSE(JavaBridge::getInstance()->callStaticVoid(kActivity, "showAd", "()V", {}));
    auto standIn = std::make_unique<StandInJavaBridge>();
    // Defined before the move, since setInstance takes ownership and leaves this pointer empty.
    standIn->define(kActivity, "isConnected", "()Z", [](const std::vector<std::string>&) { return true; });
    JavaBridge::setInstance(std::move(standIn));
    EXPECT_TRUE(JavaBridge::getInstance()->callStaticBoolean(kActivity, "isConnected", "()Z", {}));
    JavaBridge::setInstance(nullptr);
}

TEST(JavaBridge, NativeCallbacksFromAnyThreadWaitForTheMainThread) {
    eng::TaskQueue queue;
    eng::MainThread::bind(&queue);
    // Needs no lock: the other thread only posts, and the writes happen in drain on this thread.
    std::vector<std::thread::id> ranOn;
    std::thread java([&] {
        for (int i = 0; i < 3; ++i)
            JavaBridge::postToMainThread([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // Joining first means all three posts are done, so the empty list below proves that they were
    // held back, not that the thread was late.
    java.join();
    EXPECT_TRUE(ranOn.empty());
    queue.drain();
    ASSERT_EQ(ranOn.size(), 3u);
    for (auto id : ranOn)
        EXPECT_EQ(id, std::this_thread::get_id());
    eng::MainThread::bind(nullptr);
}

TEST(JavaBridge, NativeCallbacksBeforeAQueueIsBoundRunInOrderOnceOneIs) {
    eng::MainThread::bind(nullptr);
    std::vector<int> ran;
    std::thread java([&] {
        // The index is captured by value because the callback runs long after the loop has moved
        // on and ended.
        for (int i = 1; i <= 3; ++i)
            JavaBridge::postToMainThread([&ran, i] { ran.push_back(i); });
    });
    java.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs on the calling thread";
    eng::TaskQueue queue;
    eng::MainThread::bind(&queue);
    // Posting from the main thread itself also waits for the drain, unlike messageBox, which acts
    // at once there. This callback lines up behind the three that were held before the queue was
    // bound.
    JavaBridge::postToMainThread([&] { ran.push_back(4); });
    EXPECT_TRUE(ran.empty());
    queue.drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    queue.drain();
    EXPECT_EQ(ran.size(), 4u) << "each runs once";
    eng::MainThread::bind(nullptr);
}
