/*
 * Drives JniJavaBridge against the test JVM and checks both what the C++ caller gets back and what
 * the Java classes recorded in their static fields. Those fields live as long as the JVM and are
 * shared between tests, so a test that checks the "calls" counter sets it to 0 first. A missing
 * class or method leaves no log text, whereas a Java exception, invalid UTF-8 or a call that
 * doesn't fit its signature leaves exactly one.
 */
#include "engine/platform/java/JniJavaBridge.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "tests/jni/JvmFixture.h"

#include <gtest/gtest.h>
#include <thread>

using eng::JniJavaBridge;
using namespace veil_test;

namespace {

constexpr const char* kFull = "veil/bridge/FullActivity";
// Has showAd, but lacks isConnected, hideAd and a showMoreApps that takes one string.
constexpr const char* kPartial = "veil/bridge/PartialActivity";
constexpr const char* kOneString = "(Ljava/lang/String;)V";
constexpr const char* kSixStrings =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
    "lang/String;Ljava/lang/String;)V";

using eng::LogCapture;

} // namespace

TEST(JniJavaBridge, CallsEveryKindOfMethodOnAClassThatHasThem) {
    auto made = JniJavaBridge::fromEnv(testEnv()); // as a host handed the env at start-up
    ASSERT_NE(made, nullptr);
    JniJavaBridge& bridge = *made;
    setStaticInt(kFull, "calls", 0);
    EXPECT_TRUE(bridge.callStaticVoid(kFull, "showAd", "()V", {}));
    EXPECT_TRUE(bridge.callStaticVoid(kFull, "showMoreApps", kOneString,
                                      {"https://store/apps/developer?id=Quillfern"}));
    EXPECT_EQ(staticString(kFull, "last"), u"https://store/apps/developer?id=Quillfern");
    EXPECT_TRUE(bridge.callStaticVoid(kFull, "loadApp", kSixStrings,
                                      {"app~1", "unit/1", "unit/2", "unit/3", "", ""}));
    EXPECT_EQ(staticStringArrayElement(kFull, "lastArgs", 0), u"app~1");
    EXPECT_EQ(staticStringArrayElement(kFull, "lastArgs", 3), u"unit/3");
    EXPECT_EQ(staticStringArrayElement(kFull, "lastArgs", 5), u"");
    EXPECT_TRUE(bridge.callStaticBoolean(kFull, "isConnected", "()Z", {}));
    // showAd, showMoreApps, loadApp and isConnected each add one, which makes 4.
    EXPECT_EQ(staticInt(kFull, "calls"), 4);
    EXPECT_FALSE(testEnv()->ExceptionCheck());
}

TEST(JniJavaBridge, MissingClassOrMethodIsAQuietNoOpAndBooleanReadsFalse) {
    JniJavaBridge bridge(testJvm());
    // Collects log texts from here on, so the test can prove that the failed lookups stay silent.
    LogCapture log;
    setStaticInt(kPartial, "calls", 0);
    struct Case {
        const char* cls;
        const char* name;
        const char* signature;
        std::vector<std::string> args;
        bool boolean;
    };
    const Case cases[] = {
        {kPartial, "isConnected", "()Z", {}, true},                 // method missing
        {kPartial, "hideAd", "()V", {}, false},                     // method missing
        {kPartial, "showMoreApps", kOneString, {"x"}, false},       // present, but not with this signature
        {"veil/bridge/NoSuchActivity", "showAd", "()V", {}, false}, // class missing
        {"veil/bridge/NoSuchActivity", "isConnected", "()Z", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.name);
        // The return type decides which entry point is tried; both report a failed lookup as
        // false.
        if (c.boolean)
            EXPECT_FALSE(bridge.callStaticBoolean(c.cls, c.name, c.signature, c.args));
        else
            EXPECT_FALSE(bridge.callStaticVoid(c.cls, c.name, c.signature, c.args));
        // JNI allows very few calls while an exception is pending, so one left behind would spoil
        // the next case.
        EXPECT_FALSE(testEnv()->ExceptionCheck()); // the lookup's NoSuchMethodError was cleared
    }
    EXPECT_TRUE(log.texts().empty());
    // Still 0 although showMoreApps exists on this class: a method of the same name with another
    // signature isn't used instead.
    EXPECT_EQ(staticInt(kPartial, "calls"), 0);
    EXPECT_TRUE(bridge.callStaticVoid(kPartial, "showAd", "()V", {})); // the present method still works
    EXPECT_EQ(staticInt(kPartial, "calls"), 1);
}

TEST(JniJavaBridge, ExceptionsThrownByJavaAreClearedAndTheNextCallWorks) {
    JniJavaBridge bridge(testJvm());
    LogCapture log;
    // True means that the method was found and called, not that it finished normally. The boolean
    // call below has no result to hand back after a throw, so it reads false.
    EXPECT_TRUE(bridge.callStaticVoid(kFull, "explode", "()V", {}));
    EXPECT_FALSE(testEnv()->ExceptionCheck());
    EXPECT_FALSE(bridge.callStaticBoolean(kFull, "explodeBoolean", "()Z", {}));
    EXPECT_FALSE(testEnv()->ExceptionCheck());
    EXPECT_EQ(log.texts().size(), 2u);
    EXPECT_TRUE(bridge.callStaticBoolean(kFull, "isConnected", "()Z", {}));
}

TEST(JniJavaBridge, StringsReachJavaAsTheirCharactersAndInvalidUtf8IsRefused) {
    JniJavaBridge bridge(testJvm());
    struct Case {
        std::string utf8;
        std::u16string java; // empty with valid=false: refused
        bool valid;
    };
    // For example, the nine bytes of the third row become six UTF-16 units, and the four bytes F0
    // 9F 98 80 become the pair D83D DE00. The row with an embedded NUL passes its length of 3
    // explicitly, since a plain literal would end at "a".
    const Case cases[] = {
        {"", u"", true},
        {"closeApp", u"closeApp", true},
        {"caf\xc3\xa9 \xe2\x82\xac", u"caf\u00e9 \u20ac", true},
        {"\xf0\x9f\x98\x80", u"\U0001F600", true}, // a surrogate pair in Java, not six bytes of CESU
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3), true},
        {"\xc0\x80", u"", false},         // the modified-UTF-8 NUL is overlong in real UTF-8
        {"\xed\xa0\x80", u"", false},     // a lone surrogate
        {"\xf4\x90\x80\x80", u"", false}, // beyond U+10FFFF
        {"\xe2\x82", u"", false},         // cut short
        {"\xff", u"", false},
        {"ok\x80", u"", false}, // stray continuation byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        // Created anew for each case, so the count below starts at zero.
        LogCapture log;
        // Puts a known value in "last". A refused string must leave "before" there, which shows
        // that Java was never reached. This valid call logs nothing, so any log text belongs to
        // c.utf8.
        ASSERT_TRUE(bridge.callStaticVoid(kFull, "showMoreApps", kOneString, {"before"}));
        bool called = bridge.callStaticVoid(kFull, "showMoreApps", kOneString, {c.utf8});
        EXPECT_EQ(called, c.valid);
        EXPECT_EQ(staticString(kFull, "last"), c.valid ? c.java : u"before");
        EXPECT_EQ(log.texts().size(), c.valid ? 0u : 1u);
    }
}

TEST(JniJavaBridge, CallsThatDoNotMatchTheirSignatureAreRefused) {
    JniJavaBridge bridge(testJvm());
    LogCapture log;
    setStaticInt(kFull, "calls", 0);
    EXPECT_FALSE(bridge.callStaticVoid(kFull, "showMoreApps", kOneString, {})); // too few
    EXPECT_FALSE(bridge.callStaticVoid(kFull, "showAd", "()V", {"extra"}));     // too many
    EXPECT_FALSE(bridge.callStaticBoolean(kFull, "showAd", "()V", {}));         // not a boolean method
    EXPECT_FALSE(bridge.callStaticVoid(kFull, "isConnected", "()Z", {}));       // not a void method
    // The number of arguments fits here; it is the int parameter that gets the call refused.
    EXPECT_FALSE(bridge.callStaticVoid(kFull, "showAd", "(I)V", {"1"}));        // not a string parameter
    // Each refusal comes before any Java code runs, and unlike a missing method each is logged,
    // hence five texts.
    EXPECT_EQ(staticInt(kFull, "calls"), 0);
    EXPECT_EQ(log.texts().size(), 5u);
}

TEST(JniJavaBridge, ThreadsJavaDidNotStartAreAttachedAndFindClassesThroughTheLoader) {
    JNIEnv* env = testEnv();
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID system =
        env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallStaticObjectMethod(loaderClass, system);
    // The local reference to the loader is deleted just below and would be valid only on this
    // thread anyway, so the bridge needs a reference of its own to use the loader from
    // engineThread.
    JniJavaBridge bridge(testJvm(), loader);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(loaderClass);

    setStaticInt(kFull, "calls", 0);
    // Both start at the opposite of the expected result, so a thread that never made its calls
    // would fail the test.
    bool connected = false, missing = true;
    std::thread engineThread([&] {
        connected = bridge.callStaticBoolean(kFull, "isConnected", "()Z", {});
        missing = bridge.callStaticBoolean("veil/bridge/NoSuchActivity", "isConnected", "()Z", {});
        bridge.callStaticVoid(kFull, "showMoreApps", kOneString, {"from another thread"});
    });
    // The join orders the thread's writes before the reads below, so plain bools are enough.
    engineThread.join();
    EXPECT_TRUE(connected);
    EXPECT_FALSE(missing);
    // isConnected and showMoreApps count; the call to the class that doesn't exist adds nothing.
    EXPECT_EQ(staticInt(kFull, "calls"), 2);
    EXPECT_EQ(staticString(kFull, "last"), u"from another thread");
}
