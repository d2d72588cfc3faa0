/*
 * Sends the game's requests to the Java activity as static calls through the engine's bridge. Most
 * functions go through callVoid, which takes the Java name and signature from a JavaMethod
 * constant, so they supply only the arguments. The connectivity test needs an answer back and so
 * calls the bridge itself.
 */
#include "game/shell/java/AdmobHelper.h"

#include "engine/base/Log.h"
#include "engine/platform/java/JavaBridge.h"
#include "game/shell/java/JavaMethods.h"
#include "game/shell/java/LinkCheck.h"
#include "game/shell/state/BuildSettings.h"

#include <vector>

namespace {
// The strings in args must match the signature in number and order, because they are handed on
// uncounted; the empty default fits "()V".
void callVoid(const JavaMethod& method, const std::vector<std::string>& args = {}) {
    eng::JavaBridge::getInstance()->callStaticVoid(kActivityClassPath, method.name, method.signature, args);
}
} // namespace

bool AdmobHelper::isAdShowing = false;

void AdmobHelper::showAd() {
    callVoid(java::showAd);
    isAdShowing = true;
}

void AdmobHelper::hideAd() {
    callVoid(java::hideAd);
    isAdShowing = true;
}

void AdmobHelper::isAvailAd() {
    callVoid(java::isAvailAd);
}
void AdmobHelper::loadAdmob() {
    callVoid(java::loadAdmob);
}
void AdmobHelper::loadChartBoost() {
    callVoid(java::loadChartboost);
}
void AdmobHelper::setValueForCheckScreen(const std::string& marker) {
    callVoid(java::setValueForCheckScreen, {marker});
}

void AdmobHelper::showMoreApps(const std::string& link) {
    // The check comes before the bridge call, so an empty link or one of 2049 bytes never reaches
    // Java.
    if (!isOpenableLink(link)) {
        eng::log("showMoreApps: link dropped (not an absolute http(s) link of at most %zu bytes)",
                 kMaxLinkLength);
        return;
    }
    callVoid(java::showMoreApps, {link});
}

void AdmobHelper::loadApp(const std::string& appId, const std::string& unit1, const std::string& unit2,
                          const std::string& unit3, const std::string& extra1, const std::string& extra2) {
    // All six strings must be passed, since the signature takes six; initGameViaNative gives ""
    // for the last two.
    callVoid(java::loadApp, {appId, unit1, unit2, unit3, extra1, extra2});
}

void AdmobHelper::SaveImageAndroidJNI() {
    callVoid(java::SaveImageAndroidJNI);
}
void AdmobHelper::ShareImageJNI() {
    callVoid(java::ShareImageJNI);
}
void AdmobHelper::SharePoster() {
    callVoid(java::SharePoster);
}
void AdmobHelper::loadVungleFullScreenAds() {
    callVoid(java::loadVungleFullScreenAds);
}
void AdmobHelper::loadAdcolony_Interstitial() {
    callVoid(java::loadAdcolony_Interstitial);
}
void AdmobHelper::loadAdcolony_Reward() {
    callVoid(java::loadAdcolony_Reward);
}

bool AdmobHelper::isInternetConnected() {
    // A "()Z" method returns a boolean, so callVoid cannot serve here.
    return eng::JavaBridge::getInstance()->callStaticBoolean(kActivityClassPath, java::isConnected.name,
                                                             java::isConnected.signature, {});
}
