// The game's side of the Java bridge against a real JVM: the static calls reach a Java activity at the
// build's class path (missing methods are no-ops), and the natives called from a Java thread change the
// game only on the main thread, on the next frame.
#include "engine/core/Director.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/platform/java/JniJavaBridge.h"
#include "engine/platform/mainthread/MainThread.h"
#include "engine/platform/messagebox/MessageBox.h"
#include "engine/platform/messagebox/RecordingMessageBox.h"
#include "engine/platform/settings/UserDefault.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/java/JniExports.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/Globals.h"
#include "tests/jni/JvmFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace veil_test;

namespace {

// Returns what the activity has logged since the previous call, then empties the same
// StringBuilder with setLength(0). Every read drains the log, so a test compares only the calls
// made since its last read, and an immediate second read gives "".
std::string activityLog() {
    std::u16string log;
    JNIEnv* env = testEnv();
    jclass cls = env->FindClass(kActivityClassPath);
    jfieldID field = env->GetStaticFieldID(cls, "log", "Ljava/lang/StringBuilder;");
    jobject builder = env->GetStaticObjectField(cls, field);
    jclass sb = env->GetObjectClass(builder);
    auto text = static_cast<jstring>(
        env->CallObjectMethod(builder, env->GetMethodID(sb, "toString", "()Ljava/lang/String;")));
    log = toUtf16(env, text);
    env->CallVoidMethod(builder, env->GetMethodID(sb, "setLength", "(I)V"), 0);
    // The test thread never returns to Java, so the JVM doesn't free these local references by
    // itself; they have to be deleted by hand.
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(sb);
    env->DeleteLocalRef(builder);
    env->DeleteLocalRef(cls);
    // Each UTF-16 unit is narrowed to one char, so only ASCII text comes through unchanged.
    return std::string(log.begin(), log.end());
}

// natives is a comma-separated list of names, such as "AvailAd,HideBannerAd". The tests inspect
// state as soon as this returns, so they depend on fireFromThread having made its calls by then. A
// failed ASSERT_TRUE leaves only this helper; the calling test carries on.
void fireFromJavaThread(const char* natives) {
    ASSERT_TRUE(eng::JavaBridge::getInstance()->callStaticVoid(kActivityClassPath, "fireFromThread",
                                                               "(Ljava/lang/String;)V", {natives}));
}

// Gives each test an empty writable directory, a reset director, new settings and a recording
// message box, then starts the game's Java side as a library load would.
class GameBridgeJvm : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("veil-jvm-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        eng::FileUtils::getInstance()->setWritablePath(dir_.string());
        // Dropped after the path has changed, so the next getInstance() builds a new object
        // instead of carrying over unlocks from an earlier test.
        eng::UserDefault::destroyInstance();
        auto* director = eng::Director::getInstance();
        director->reset();
        // Natives post their work to this queue, and frame() runs it through the director's main
        // loop.
        eng::MainThread::bind(director->getTaskQueue());
        auto boxes = std::make_unique<eng::RecordingMessageBox>();
        // The pointer is taken before the move, because afterwards the unique_ptr here is empty.
        boxes_ = boxes.get();
        eng::MessageBoxBackend::setInstance(std::move(boxes));
        // Loaded by Java: the start-up hook installs the JNI bridge and registers the natives.
        gameStartupHook(testEnv());
        // A fatal failure in SetUp also skips the test body, so no test runs against another kind
        // of bridge.
        ASSERT_NE(dynamic_cast<eng::JniJavaBridge*>(eng::JavaBridge::getInstance()), nullptr);
        // The log is a static Java field that lives as long as the JVM, so entries left by
        // start-up or an earlier test are thrown away here.
        activityLog();
    }
    void TearDown() override {
        gameShutdown();
        eng::MainThread::bind(nullptr);
        eng::UserDefault::destroyInstance();
        std::filesystem::remove_all(dir_);
    }
    // Advances the game by one sixtieth of a second, the point at which posted work takes effect.
    void frame() { eng::Director::getInstance()->mainLoop(1.0f / 60); }

    std::filesystem::path dir_;
    // Not owned: the object belongs to MessageBoxBackend and is usable only while it stays
    // installed there.
    eng::RecordingMessageBox* boxes_ = nullptr;
};

} // namespace

TEST_F(GameBridgeJvm, StaticCallsReachTheActivityAndMissingOnesDoNothing) {
    AdmobHelper::showAd();
    AdmobHelper::hideAd();
    AdmobHelper::isAvailAd();
    AdmobHelper::loadAdmob();
    AdmobHelper::loadChartBoost();
    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::showMoreApps(kDeveloperPageLink);
    // The expected log holds a single showMoreApps entry, the one for the developer page, so this
    // link must leave no trace in the activity.
    AdmobHelper::showMoreApps("javascript:void(0)");
    AdmobHelper::ShareImageJNI();
    AdmobHelper::SharePoster();
    AdmobHelper::loadAdcolony_Reward();
    // Not in the test activity: quiet no-ops.
    AdmobHelper::SaveImageAndroidJNI();
    AdmobHelper::loadVungleFullScreenAds();
    AdmobHelper::loadAdcolony_Interstitial();
    EXPECT_FALSE(AdmobHelper::isInternetConnected()) << "an activity without isConnected reads offline";
    // The entries must match in order and in spelling: loadChartBoost() on the C++ side arrives as
    // the Java method loadChartboost.
    EXPECT_EQ(activityLog(),
              std::string("showAd;hideAd;isAvailAd;loadAdmob;loadChartboost;setValueForCheckScreen(closeApp);"
                          "showMoreApps(") +
                  kDeveloperPageLink + ");ShareImageJNI;SharePoster;loadAdcolony_Reward;");
}

TEST_F(GameBridgeJvm, InitGameHandsSixStringsToLoadApp) {
    fireFromJavaThread("initGameViaNative");
    EXPECT_EQ(activityLog(), "") << "nothing happens on the Java thread";
    frame();
    EXPECT_EQ(activityLog(), "loadApp;");
    JNIEnv* env = testEnv();
    jclass cls = env->FindClass(kActivityClassPath);
    auto args = static_cast<jobjectArray>(
        env->GetStaticObjectField(cls, env->GetStaticFieldID(cls, "loadAppArgs", "[Ljava/lang/String;")));
    ASSERT_EQ(env->GetArrayLength(args), 6);
    // Compared slot by slot. All six parameters are Strings, so a swapped pair would still fit the
    // Java signature and only the position reveals it.
    const std::string expected[] = {kAdAppId, kAdUnitBanner, kAdUnitInterstitial, kAdUnitRewarded, "", ""};
    for (int i = 0; i < 6; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(args, i));
        auto text = toUtf16(env, s);
        EXPECT_EQ(std::string(text.begin(), text.end()), expected[i]) << i;
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(args);
    env->DeleteLocalRef(cls);
}

TEST_F(GameBridgeJvm, VideoWatchedOnAJavaThreadUnlocksOnTheNextFrameAndTwiceIsHarmless) {
    // The index picks the key that gets unlocked: 19 leads to V4VC_PlayVideo19.
    requestVideoItemIndex = 19;
    auto* store = eng::UserDefault::getInstance();
    fireFromJavaThread("myCppFunction");
    EXPECT_FALSE(store->getBoolForKey("V4VC_PlayVideo19")) << "the Java thread only posts";
    frame();
    EXPECT_TRUE(store->getBoolForKey("V4VC_PlayVideo19"));
    EXPECT_TRUE(store->getBoolForKey("V4VC_VideoAdd"));
    fireFromJavaThread("myCppFunction");
    frame();
    EXPECT_TRUE(store->getBoolForKey("V4VC_PlayVideo19"));
    // Neither of the two rewards may spill over to a neighbour, so the other 95 keys from 1 to 96
    // must still read false.
    for (int n = 1; n <= 96; ++n) {
        if (n == 19) continue;
        EXPECT_FALSE(store->getBoolForKey("V4VC_PlayVideo" + std::to_string(n))) << n;
    }
    // The unlock is on disk at once.
    eng::UserDefault reread(store->filePath());
    // reread is a separate object built from the same file, so the value can't come from the
    // memory of store.
    EXPECT_TRUE(reread.getBoolForKey("V4VC_PlayVideo19"));
}

TEST_F(GameBridgeJvm, FlagNativesSetTheirGlobalsOnTheMainThread) {
    // In each row the flag that a native sets starts at the opposite value, so a native that did
    // nothing would fail, and a flag it doesn't own must keep its value. HideBannerAd turns
    // IsBannerShow from false to true and ShowBannerAd turns it from true to false, so true goes
    // with a hidden banner.
    struct Case {
        const char* natives;
        bool availBefore, bannerBefore, availAfter, bannerAfter;
    } cases[] = {
        {"AvailAd", false, true, true, true},
        {"NotAvailAd", true, true, false, true},
        {"HideBannerAd", true, false, true, true},
        {"ShowBannerAd", false, true, false, false},
        {"AvailAd,HideBannerAd", false, false, true, true},
    };
    for (const auto& c : cases) {
        isAvail = c.availBefore;
        IsBannerShow = c.bannerBefore;
        fireFromJavaThread(c.natives);
        EXPECT_EQ(isAvail, c.availBefore) << c.natives << ": written on the Java thread";
        frame();
        EXPECT_EQ(isAvail, c.availAfter) << c.natives;
        EXPECT_EQ(IsBannerShow, c.bannerAfter) << c.natives;
    }
}

TEST_F(GameBridgeJvm, NoAdMessageAndEndGame) {
    fireFromJavaThread("myInternetMessage,endGame");
    EXPECT_TRUE(boxes_->shown().empty());
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());
    frame();
    // Both tasks run within the one frame, so the message is still shown when endGame arrives with
    // it. The size is asserted first because the next lines index element 0.
    ASSERT_EQ(boxes_->shown().size(), 1u);
    EXPECT_EQ(boxes_->shown()[0].message, "");
    EXPECT_EQ(boxes_->shown()[0].title, "No Ad to show");
    EXPECT_TRUE(eng::Director::getInstance()->isEnding());
}

TEST_F(GameBridgeJvm, NativesCalledBeforeAnyHostArriveAtTheFirstFrameOnceEach) {
    // Java loads the library and calls the natives at once; the host binds its queue later.
    gameShutdown();
    // Undoes the binding made in SetUp, so the natives below post while no queue is bound and
    // their work has to be kept until one is.
    eng::MainThread::bind(nullptr);
    gameStartupHook(testEnv());
    isAvail = false;
    requestVideoItemIndex = 7;
    fireFromJavaThread("initGameViaNative,AvailAd,myCppFunction,myInternetMessage");
    EXPECT_EQ(activityLog(), "");
    EXPECT_FALSE(isAvail);
    auto* director = eng::Director::getInstance();
    eng::MainThread::bind(director->getTaskQueue());
    EXPECT_EQ(activityLog(), "") << "binding runs nothing";
    frame();
    EXPECT_EQ(activityLog(), "loadApp;");
    EXPECT_TRUE(isAvail);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("V4VC_PlayVideo7"));
    ASSERT_EQ(boxes_->shown().size(), 1u);
    EXPECT_EQ(boxes_->shown()[0].title, "No Ad to show");
    // Reset so that a second run of the AvailAd task would show up as true. The empty log and the
    // unchanged box count do the same for initGameViaNative and myInternetMessage.
    isAvail = false;
    frame();
    EXPECT_EQ(activityLog(), "");
    EXPECT_FALSE(isAvail) << "each ran once";
    EXPECT_EQ(boxes_->shown().size(), 1u);
}

TEST_F(GameBridgeJvm, NativesRegisterOnTheActivityAndOnFeedback) {
    // SetUp has already run the start-up hook, which registers the natives, so this is a repeated
    // registration and must still report 2.
    EXPECT_EQ(registerGameNatives(testEnv()), 2);
}
