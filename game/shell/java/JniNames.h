#pragma once
// JNI export names of the activity's native methods, derived from the activity class path of the build:
// JNI_NATIVE(myCppFunction) is Java_<mangled class path>_myCppFunction.
#include <string>
#include <string_view>

#define VEIL_JNI_CAT2(a, b) Java_##a##_##b
#define VEIL_JNI_CAT(a, b) VEIL_JNI_CAT2(a, b)
#define JNI_NATIVE(method) VEIL_JNI_CAT(VEIL_ACTIVITY_JNI, method)
#define VEIL_JNI_STR2(x) #x
#define VEIL_JNI_STR(x) VEIL_JNI_STR2(x)
#define JNI_NATIVE_NAME(method) VEIL_JNI_STR(JNI_NATIVE(method))

// The JNI short name of a method of a class: "Java_" + mangled class + "_" + method, where '/' becomes '_'
// and '_' becomes "_1" (the class paths we use hold no other special characters).
std::string jniExportName(std::string_view classPath, std::string_view method);
