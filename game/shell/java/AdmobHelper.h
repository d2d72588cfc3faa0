#pragma once
// Calls into the Java activity: each static function calls one static Java method of the activity class
// through the engine's Java bridge. A class or method the Java side lacks makes the call a quiet no-op
// (and the connectivity test reads as offline).
#include <string>

class AdmobHelper {
public:
    AdmobHelper() = delete;

    static void showAd();
    static void hideAd();
    static void isAvailAd();
    static void loadAdmob();
    static void loadChartBoost();
    static void setValueForCheckScreen(const std::string& marker);
    // Only absolute http(s) links of bounded length go out; anything else is dropped with a log line.
    static void showMoreApps(const std::string& link);
    static void loadApp(const std::string& appId, const std::string& unit1, const std::string& unit2,
                        const std::string& unit3, const std::string& extra1, const std::string& extra2);
    static void SaveImageAndroidJNI();
    static void ShareImageJNI();
    static void SharePoster();
    static void loadVungleFullScreenAds();
    static void loadAdcolony_Interstitial();
    static void loadAdcolony_Reward();
    static bool isInternetConnected();

    // Set by showAd and hideAd alike; read by nothing.
    static bool isAdShowing;
};
