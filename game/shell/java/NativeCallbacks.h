#pragma once
// What the Java side's calls into the game do. The exported JNI functions (JniExports.cpp) may run on
// any Java thread; they only post these to the main thread, which is where the globals, the settings
// keys and the message box are touched.
namespace natives {

void myCppFunction();     // a rewarded video was watched: unlock the item requestVideoItemIndex names
void myInternetMessage(); // no ad to show
void AvailAd();
void NotAvailAd();
void ShowBannerAd();
void HideBannerAd();
void initGameViaNative(); // hand the ad identifiers to Java
void endGame();           // Feedback's end of the game

// Runs the native on the main thread at the start of the next frame. Safe from any thread.
void postToMainThread(void (*native)());

} // namespace natives
