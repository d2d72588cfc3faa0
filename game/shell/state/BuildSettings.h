#pragma once
// Values fixed by the build (game/CMakeLists.txt) that the Java side of the app must match, and the
// store links the game opens.

// The activity class in JNI form, e.g. "com/quillfern/vowparlour/AppActivity".
inline constexpr const char* kActivityClassPath = VEIL_ACTIVITY_CLASS;

// The second Java class that calls back into us (the feedback screen's end of game).
inline constexpr const char* kFeedbackClassPath = "com/quillfern/vowparlour/Feedback";

// Ad identifiers handed to Java at set-up: the application, then the three units.
inline constexpr const char* kAdAppId = VEIL_AD_APP_ID;
inline constexpr const char* kAdUnitBanner = VEIL_AD_UNIT_BANNER;
inline constexpr const char* kAdUnitInterstitial = VEIL_AD_UNIT_INTERSTITIAL;
inline constexpr const char* kAdUnitRewarded = VEIL_AD_UNIT_REWARDED;

// The maker's developer page in the app store.
inline constexpr const char* kDeveloperPageLink = "https://play.google.com/store/apps/developer?id=Quillfern";
// This app's own store page (rate us).
inline constexpr const char* kAppStoreLink =
    "https://play.google.com/store/apps/details?id=com.quillfern.vowparlour";

// The maker's pages on the social networks (the social dialog). None is known yet: an empty link opens
// nothing.
inline constexpr const char* kFacebookLink = "";
inline constexpr const char* kTwitterLink = "";
inline constexpr const char* kYoutubeLink = "";

// The store pages of the three house banners. Their apps' addresses are not known yet, so each leads to
// the maker's developer page for now.
inline constexpr const char* kHouseBannerLink1 = kDeveloperPageLink;
inline constexpr const char* kHouseBannerLink2 = kDeveloperPageLink;
inline constexpr const char* kHouseBannerLink3 = kDeveloperPageLink;
