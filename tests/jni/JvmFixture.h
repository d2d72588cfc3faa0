#pragma once
// The one JVM of the test process (a process can create only one), started on first use with the
// test classes that the build compiled.
#include <jni.h>
#include <string>

namespace veil_test {

JavaVM* testJvm();
JNIEnv* testEnv(); // of the calling thread, which must be attached

// Static fields of a test class, read through plain JNI.
int staticInt(const char* cls, const char* field);
void setStaticInt(const char* cls, const char* field, int value);
bool staticStringIsNull(const char* cls, const char* field);
std::u16string staticString(const char* cls, const char* field);
std::u16string staticStringArrayElement(const char* cls, const char* field, int index);
std::u16string toUtf16(JNIEnv* env, jstring s);

} // namespace veil_test
