#pragma once
// The bridge to a real JVM through JNI. Every lookup and call is followed by a check for a pending
// Java exception, which is cleared; local references are released before the call returns. Strings
// go to Java as UTF-16 (NewString), which keeps supplementary characters and NULs intact where
// NewStringUTF's modified UTF-8 would not; invalid UTF-8 is refused.
#include "engine/platform/java/JavaBridge.h"

#include <jni.h>
#include <memory>

namespace eng {

class JniJavaBridge : public JavaBridge {
public:
    // classLoader (optional): the application's class loader, so that classes are found from threads
    // that Java did not start; without it, FindClass is used. A global reference is kept.
    explicit JniJavaBridge(JavaVM* vm, jobject classLoader = nullptr);
    ~JniJavaBridge() override;
    // For a host that is handed a JNIEnv at start-up rather than the JavaVM.
    static std::unique_ptr<JniJavaBridge> fromEnv(JNIEnv* env, jobject classLoader = nullptr);

protected:
    bool invoke(std::string_view classPath, std::string_view name, std::string_view signature, char result,
                const std::vector<std::string>& args, bool& value) override;

private:
    JNIEnv* env() const;
    jclass findClass(JNIEnv* env, std::string_view classPath) const;

    JavaVM* vm_;
    jobject loader_ = nullptr;      // global reference
    jmethodID loadClass_ = nullptr; // ClassLoader.loadClass(String)
};

} // namespace eng
