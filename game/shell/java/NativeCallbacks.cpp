/*
 * Carries out on the main thread what Java asked for, mostly by setting globals that other code
 * reads.
 */
#include "game/shell/java/NativeCallbacks.h"

#include "engine/core/Director.h"
#include "engine/platform/java/JavaBridge.h"
#include "engine/platform/messagebox/MessageBox.h"
#include "engine/platform/settings/UserDefault.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/Globals.h"
#include "game/shell/state/VideoKeys.h"

namespace natives {

// The item index is read when this runs, not when Java called, so requestVideoItemIndex must still
// name the watched item by then.
void myCppFunction() {
    auto* store = eng::UserDefault::getInstance();
    store->setBoolForKey(videoKeyName(requestVideoItemIndex), true);
    store->setBoolForKey("V4VC_VideoAdd", true);
    // The player paid for this unlock with a whole video: make it survive a crash right away.
    store->flush();
}

void myInternetMessage() {
    eng::messageBox("", "No Ad to show");
}
void AvailAd() {
    isAvail = true;
}
void NotAvailAd() {
    isAvail = false;
}
void ShowBannerAd() {
    IsBannerShow = false;
}
void HideBannerAd() {
    IsBannerShow = true;
}

void initGameViaNative() {
    AdmobHelper::loadApp(kAdAppId, kAdUnitBanner, kAdUnitInterstitial, kAdUnitRewarded, "", "");
}

void endGame() {
    eng::Director::getInstance()->end();
}

// Takes a plain function pointer, so a native can carry no data of its own and has to find it in
// globals.
void postToMainThread(void (*native)()) {
    eng::JavaBridge::postToMainThread(native);
}

} // namespace natives
