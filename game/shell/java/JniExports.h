#pragma once
// The natives the Java side calls, by their JNI export names. A library that Java loads finds them by
// name; a process that starts its own JVM (tests, hosts) registers them explicitly.
#include "game/shell/java/JniNames.h"

#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL JNI_NATIVE(myCppFunction)(JNIEnv*, jobject);
JNIEXPORT void JNICALL JNI_NATIVE(myInternetMessage)(JNIEnv*, jobject);
JNIEXPORT void JNICALL JNI_NATIVE(AvailAd)(JNIEnv*, jobject);
JNIEXPORT void JNICALL JNI_NATIVE(NotAvailAd)(JNIEnv*, jobject);
JNIEXPORT void JNICALL JNI_NATIVE(ShowBannerAd)(JNIEnv*, jobject);
JNIEXPORT void JNICALL JNI_NATIVE(HideBannerAd)(JNIEnv*, jobject);
JNIEXPORT void JNICALL JNI_NATIVE(initGameViaNative)(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_quillfern_vowparlour_Feedback_endGame(JNIEnv*, jobject);
}

// Registers the natives on the activity class and on Feedback. Returns how many of the two classes were
// found and took them (a missing class is skipped quietly).
int registerGameNatives(JNIEnv* env);
