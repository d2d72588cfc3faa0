// The native methods the Java side calls, exported under the names JNI derives from the activity class
// of the build (and Feedback's endGame). They may arrive on any Java thread, so each only posts its work
// to the main thread.
#include "game/shell/java/JniExports.h"

#include "game/shell/java/JniNames.h"
#include "game/shell/java/NativeCallbacks.h"
#include "game/shell/state/BuildSettings.h"

extern "C" {

// The JNIEnv belongs to the calling thread and the jobject is a local reference that ends with
// this call, so neither may be carried into the posted work.
JNIEXPORT void JNICALL JNI_NATIVE(myCppFunction)(JNIEnv*, jobject) {
    natives::postToMainThread(natives::myCppFunction);
}
JNIEXPORT void JNICALL JNI_NATIVE(myInternetMessage)(JNIEnv*, jobject) {
    natives::postToMainThread(natives::myInternetMessage);
}
JNIEXPORT void JNICALL JNI_NATIVE(AvailAd)(JNIEnv*, jobject) {
    natives::postToMainThread(natives::AvailAd);
}
JNIEXPORT void JNICALL JNI_NATIVE(NotAvailAd)(JNIEnv*, jobject) {
    natives::postToMainThread(natives::NotAvailAd);
}
JNIEXPORT void JNICALL JNI_NATIVE(ShowBannerAd)(JNIEnv*, jobject) {
    natives::postToMainThread(natives::ShowBannerAd);
}
JNIEXPORT void JNICALL JNI_NATIVE(HideBannerAd)(JNIEnv*, jobject) {
    natives::postToMainThread(natives::HideBannerAd);
}
JNIEXPORT void JNICALL JNI_NATIVE(initGameViaNative)(JNIEnv*, jobject) {
    natives::postToMainThread(natives::initGameViaNative);
}
// Written out in full because JNI_NATIVE only builds names for the activity class; it must follow
// Feedback's Java package and class name exactly.
JNIEXPORT void JNICALL Java_com_quillfern_vowparlour_Feedback_endGame(JNIEnv*, jobject) {
    natives::postToMainThread(natives::endGame);
}

} // extern "C"

namespace {

// Every entry gets "()V", and the function parameter's type admits only natives that take no Java
// arguments and return nothing. The casts are there because JNINativeMethod may declare its
// strings as plain char*.
JNINativeMethod native(const char* name, void (*function)(JNIEnv*, jobject)) {
    return {const_cast<char*>(name), const_cast<char*>("()V"), reinterpret_cast<void*>(function)};
}

bool registerOn(JNIEnv* env, const char* classPath, const JNINativeMethod* methods, int count) {
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        return false;
    }
    const bool ok = env->RegisterNatives(cls, methods, count) == JNI_OK;
    // RegisterNatives throws when the class lacks one of the methods, so this exception is cleared
    // too.
    if (!ok) env->ExceptionClear();
    env->DeleteLocalRef(cls);
    return ok;
}

} // namespace

int registerGameNatives(JNIEnv* env) {
    const JNINativeMethod activity[] = {
        native("myCppFunction", JNI_NATIVE(myCppFunction)),
        native("myInternetMessage", JNI_NATIVE(myInternetMessage)),
        native("AvailAd", JNI_NATIVE(AvailAd)),
        native("NotAvailAd", JNI_NATIVE(NotAvailAd)),
        native("ShowBannerAd", JNI_NATIVE(ShowBannerAd)),
        native("HideBannerAd", JNI_NATIVE(HideBannerAd)),
        native("initGameViaNative", JNI_NATIVE(initGameViaNative)),
    };
    const JNINativeMethod feedback[] = {native("endGame", Java_com_quillfern_vowparlour_Feedback_endGame)};
    // The counts 7 and 1 must equal the array lengths. Each success adds one: with the activity
    // found and Feedback missing, the result is 1 + 0 = 1.
    return int(registerOn(env, kActivityClassPath, activity, 7)) +
           int(registerOn(env, kFeedbackClassPath, feedback, 1));
}
