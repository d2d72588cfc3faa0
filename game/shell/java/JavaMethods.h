#pragma once
// The wire format towards the Java activity: every static method the game calls, by the exact Java name
// and JNI signature. Both the real activity and the desktop stand-in answer to these.
#include <array>
#include <string_view>

struct JavaMethod {
    std::string_view name;
    std::string_view signature;
    int stringArgs; // how many java.lang.String arguments the signature takes
};

namespace java {
inline constexpr JavaMethod showAd{"showAd", "()V", 0};
inline constexpr JavaMethod hideAd{"hideAd", "()V", 0};
inline constexpr JavaMethod isAvailAd{"isAvailAd", "()V", 0};
inline constexpr JavaMethod loadAdmob{"loadAdmob", "()V", 0};
inline constexpr JavaMethod loadChartboost{"loadChartboost", "()V", 0}; // lower-case b on the Java side
inline constexpr JavaMethod setValueForCheckScreen{"setValueForCheckScreen", "(Ljava/lang/String;)V", 1};
inline constexpr JavaMethod showMoreApps{"showMoreApps", "(Ljava/lang/String;)V", 1};
inline constexpr JavaMethod loadApp{"loadApp",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                                    "String;Ljava/lang/String;Ljava/lang/String;)V",
                                    6};
inline constexpr JavaMethod SaveImageAndroidJNI{"SaveImageAndroidJNI", "()V", 0};
inline constexpr JavaMethod ShareImageJNI{"ShareImageJNI", "()V", 0};
inline constexpr JavaMethod SharePoster{"SharePoster", "()V", 0};
inline constexpr JavaMethod loadVungleFullScreenAds{"loadVungleFullScreenAds", "()V", 0};
inline constexpr JavaMethod loadAdcolony_Interstitial{"loadAdcolony_Interstitial", "()V", 0};
inline constexpr JavaMethod loadAdcolony_Reward{"loadAdcolony_Reward", "()V", 0};
inline constexpr JavaMethod isConnected{"isConnected", "()Z", 0};

inline constexpr std::array<JavaMethod, 15> all = {
    showAd,
    hideAd,
    isAvailAd,
    loadAdmob,
    loadChartboost,
    setValueForCheckScreen,
    showMoreApps,
    loadApp,
    SaveImageAndroidJNI,
    ShareImageJNI,
    SharePoster,
    loadVungleFullScreenAds,
    loadAdcolony_Interstitial,
    loadAdcolony_Reward,
    isConnected,
};
} // namespace java
