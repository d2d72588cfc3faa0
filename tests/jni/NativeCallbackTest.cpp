/*
 * Registers two natives on a Java class, has Java call them from a thread of its own and checks
 * that their work waits for the main thread. Each native notes its thread in the shared seen
 * object and posts a lambda, which lands in the queue bound through MainThread. Draining that
 * queue must run the lambdas in posting order on the test's own thread.
 */
#include "engine/base/TaskQueue.h"
#include "engine/platform/java/JavaBridge.h"
#include "engine/platform/java/JniJavaBridge.h"
#include "engine/platform/mainthread/MainThread.h"
#include "tests/jni/JvmFixture.h"

#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace veil_test;

namespace {

// The mutex guards nativeThreads, which is written on the Java thread. The other two fields are
// written only by posted tasks, during drain().
struct Seen {
    std::mutex mutex;
    std::vector<std::thread::id> nativeThreads;
    std::vector<std::string> ranOnMain; // what the posted tasks did, in order
    std::thread::id taskThread;
};
Seen seen;

// The game's natives only hand work to the main thread; they never touch game state themselves.
void JNICALL myCppFunction(JNIEnv*, jclass) {
    {
        std::lock_guard lock(seen.mutex);
        seen.nativeThreads.push_back(std::this_thread::get_id());
    }
    eng::JavaBridge::postToMainThread([] {
        seen.taskThread = std::this_thread::get_id();
        seen.ranOnMain.push_back("video watched");
    });
}

void JNICALL onText(JNIEnv* env, jclass, jstring text) {
    // Converted before posting, because env and the local reference text are valid only on this
    // thread and during this call. The lambda carries its own copy.
    std::u16string utf16 = toUtf16(env, text);
    {
        std::lock_guard lock(seen.mutex);
        seen.nativeThreads.push_back(std::this_thread::get_id());
    }
    eng::JavaBridge::postToMainThread(
        [utf16] { seen.ranOnMain.push_back(std::string(utf16.begin(), utf16.end())); });
}

} // namespace

TEST(NativeCallbacks, CallsFromAJavaThreadRunOnTheMainThreadQueue) {
    JNIEnv* env = testEnv();
    jclass caller = env->FindClass("veil/bridge/NativeCaller");
    ASSERT_NE(caller, nullptr);
    JNINativeMethod natives[] = {
        {const_cast<char*>("myCppFunction"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(myCppFunction)},
        {const_cast<char*>("onText"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(onText)},
    };
    ASSERT_EQ(env->RegisterNatives(caller, natives, 2), JNI_OK);
    env->DeleteLocalRef(caller);

    eng::TaskQueue queue;
    eng::MainThread::bind(&queue);
    eng::JniJavaBridge bridge(testJvm());
    ASSERT_TRUE(bridge.callStaticVoid("veil/bridge/NativeCaller", "fireFromThread", "(Ljava/lang/String;)V",
                                      {"unlock 17"}));
    // Read without the lock, so the Java thread must be done with both natives by now.
    ASSERT_EQ(seen.nativeThreads.size(), 2u);
    for (auto id : seen.nativeThreads)
        EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_TRUE(seen.ranOnMain.empty()); // nothing touched before the main thread drains
    queue.drain();
    EXPECT_EQ(seen.ranOnMain, (std::vector<std::string>{"video watched", "unlock 17"}));
    EXPECT_EQ(seen.taskThread, std::this_thread::get_id());
    // The queue is a local of this test, so it is unbound before it goes out of scope.
    eng::MainThread::bind(nullptr);
}
