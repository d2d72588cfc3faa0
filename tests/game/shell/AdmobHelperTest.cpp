// AdmobHelper against the in-process Java side: exact names, signatures and arguments on the activity
// class, quiet no-ops for missing methods, and the link check of showMoreApps.
#include "game/shell/java/AdmobHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/java/StandInJavaBridge.h"
#include "game/shell/state/BuildSettings.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// One row of the call table: what the Java side should receive, and a function that makes the
// matching helper call.
struct Expected {
    const char* name;
    const char* signature;
    std::vector<std::string> args;
    std::function<void()> call;
};

// Six String parameters and a void result. JNI finds a method by name and signature together, so
// one parameter too many or too few would miss it.
const char* kSixStrings =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
    "String;Ljava/lang/String;)V";

// Both table tests walk these rows. Names must match the Java spelling exactly, for example
// "loadChartboost" where the helper writes loadChartBoost. The isConnected row carries its own
// check for true, so it can run only where the method is defined. A new row also changes the two
// expected totals of 15.
std::vector<Expected> everyCall() {
    return {
        {"showAd", "()V", {}, [] { AdmobHelper::showAd(); }},
        {"hideAd", "()V", {}, [] { AdmobHelper::hideAd(); }},
        {"isAvailAd", "()V", {}, [] { AdmobHelper::isAvailAd(); }},
        {"loadAdmob", "()V", {}, [] { AdmobHelper::loadAdmob(); }},
        {"loadChartboost", "()V", {}, [] { AdmobHelper::loadChartBoost(); }},
        {"setValueForCheckScreen",
         "(Ljava/lang/String;)V",
         {"closeApp"},
         [] { AdmobHelper::setValueForCheckScreen("closeApp"); }},
        {"showMoreApps",
         "(Ljava/lang/String;)V",
         {"https://example.com/app"},
         [] { AdmobHelper::showMoreApps("https://example.com/app"); }},
        {"loadApp",
         kSixStrings,
         {"a", "b", "c", "d", "", ""},
         [] { AdmobHelper::loadApp("a", "b", "c", "d", "", ""); }},
        {"SaveImageAndroidJNI", "()V", {}, [] { AdmobHelper::SaveImageAndroidJNI(); }},
        {"ShareImageJNI", "()V", {}, [] { AdmobHelper::ShareImageJNI(); }},
        {"SharePoster", "()V", {}, [] { AdmobHelper::SharePoster(); }},
        {"loadVungleFullScreenAds", "()V", {}, [] { AdmobHelper::loadVungleFullScreenAds(); }},
        {"loadAdcolony_Interstitial", "()V", {}, [] { AdmobHelper::loadAdcolony_Interstitial(); }},
        {"loadAdcolony_Reward", "()V", {}, [] { AdmobHelper::loadAdcolony_Reward(); }},
        {"isConnected", "()Z", {}, [] { EXPECT_TRUE(AdmobHelper::isInternetConnected()); }},
    };
}

// The bridge is owned by the global instance after the move. The returned pointer is borrowed and
// must not be used once another bridge has been installed.
eng::StandInJavaBridge* installStandIn() {
    auto bridge = std::make_unique<eng::StandInJavaBridge>();
    auto* raw = bridge.get();
    eng::JavaBridge::setInstance(std::move(bridge));
    return raw;
}

} // namespace

TEST(AdmobHelper, EveryCallReachesItsJavaMethodExactly) {
    auto* bridge = installStandIn();
    int handled = 0;
    for (const auto& e : everyCall())
        bridge->define(kActivityClassPath, e.name, e.signature, [&handled](const std::vector<std::string>&) {
            // Every handler returns true, which the isConnected row needs for its check.
            ++handled;
            return true;
        });
    for (const auto& e : everyCall()) {
        // Clearing before each row makes the exact count of one also catch a helper that calls
        // Java twice or calls a second method.
        bridge->clearCalls();
        e.call();
        auto calls = bridge->calls();
        ASSERT_EQ(calls.size(), 1u) << e.name;
        EXPECT_EQ(calls[0].classPath, kActivityClassPath);
        EXPECT_EQ(calls[0].name, e.name);
        EXPECT_EQ(calls[0].signature, e.signature);
        EXPECT_EQ(calls[0].args, e.args) << e.name;
        EXPECT_TRUE(calls[0].found) << e.name;
    }
    EXPECT_EQ(handled, 15);
}

TEST(AdmobHelper, MissingMethodsAreQuietNoOpsAndReadOffline) {
    auto* bridge = installStandIn(); // an activity with no methods at all
    // The isConnected row expects true and would fail here, so it is skipped and asked separately
    // below. That gives 14 calls from the table plus one, 15 in all, each recorded as not found.
    for (const auto& e : everyCall())
        if (std::string(e.name) != "isConnected") e.call();
    EXPECT_FALSE(AdmobHelper::isInternetConnected());
    for (const auto& call : bridge->calls())
        EXPECT_FALSE(call.found) << call.name;
    EXPECT_EQ(bridge->calls().size(), 15u);
}

TEST(AdmobHelper, ShowMoreAppsPassesOnlyWebLinks) {
    auto* bridge = installStandIn();
    std::vector<std::string> opened;
    bridge->define(kActivityClassPath, "showMoreApps", "(Ljava/lang/String;)V",
                   [&](const std::vector<std::string>& args) {
                       opened.push_back(args.at(0));
                       return true;
                   });
    eng::LogCapture log;
    // None of these starts as a web address, not even the market link or the empty string. Each
    // must be dropped with one log line, hence the count of 4, and only the developer page reaches
    // Java.
    for (const char* link : {"javascript:alert(1)", "", "market://details?id=x", "file:///etc/passwd"})
        AdmobHelper::showMoreApps(link);
    AdmobHelper::showMoreApps(kDeveloperPageLink);
    EXPECT_EQ(opened, std::vector<std::string>{kDeveloperPageLink});
    int dropped = 0;
    for (const auto& line : log.texts())
        dropped += line.find("showMoreApps: link dropped") != std::string::npos;
    EXPECT_EQ(dropped, 4);
}

TEST(AdmobHelper, BannerCallsMarkTheAdShowingEitherWay) {
    installStandIn();
    // Starting from false shows that hideAd itself sets the flag, even though this bridge defines
    // no methods and the Java call finds nothing.
    AdmobHelper::isAdShowing = false;
    AdmobHelper::hideAd();
    EXPECT_TRUE(AdmobHelper::isAdShowing);
}
