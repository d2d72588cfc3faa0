/*
 * Starts the JVM for the tests and gives them access to the static fields in which Java test
 * classes record what reached them. testEnv() asks that JVM for the calling thread's environment,
 * and the field helpers all go through withField, which looks up the class and field, runs a
 * lambda on them and frees the class reference. Callers must name a class and field that exist
 * with the given type.
 */
#include "tests/jni/JvmFixture.h"

#include <cstdlib>
#include <string>

namespace veil_test {

JavaVM* testJvm() {
    // Initialising a local static runs the lambda once, even if several threads arrive together.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + VEIL_TEST_JAR;
        JavaVMOption options[2];
        // Points into classPath, which therefore has to live until JNI_CreateJavaVM returns.
        options[0].optionString = classPath.data();
        // Reduces the JVM's use of operating system signals, leaving more of them to the test
        // process.
        options[1].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        // The thread that creates the JVM is attached to it, so testEnv() works there without a
        // further step.
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) std::abort();
        return created;
    }();
    return vm;
}

JNIEnv* testEnv() {
    JNIEnv* env = nullptr;
    // On a thread that isn't attached, GetEnv sets env to null.
    testJvm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

std::u16string toUtf16(JNIEnv* env, jstring s) {
    const jchar* chars = env->GetStringChars(s, nullptr);
    // GetStringChars doesn't promise a terminating NUL, so the length is passed explicitly. This
    // also keeps embedded NULs: "a\0b" gives 3 units.
    std::u16string out(reinterpret_cast<const char16_t*>(chars),
                       static_cast<std::size_t>(env->GetStringLength(s)));
    env->ReleaseStringChars(s, chars);
    return out;
}

namespace {
template <class F> auto withField(const char* cls, const char* field, const char* sig, F use) {
    JNIEnv* env = testEnv();
    jclass c = env->FindClass(cls);
    jfieldID id = env->GetStaticFieldID(c, field, sig);
    auto result = use(env, c, id);
    env->DeleteLocalRef(c);
    return result;
}
} // namespace

int staticInt(const char* cls, const char* field) {
    return withField(cls, field, "I",
                     [](JNIEnv* env, jclass c, jfieldID id) { return env->GetStaticIntField(c, id); });
}

void setStaticInt(const char* cls, const char* field, int value) {
    withField(cls, field, "I", [value](JNIEnv* env, jclass c, jfieldID id) {
        env->SetStaticIntField(c, id, value);
        // withField stores the lambda's result in a variable, so even a pure write has to return
        // something.
        return 0;
    });
}

bool staticStringIsNull(const char* cls, const char* field) {
    return withField(cls, field, "Ljava/lang/String;", [](JNIEnv* env, jclass c, jfieldID id) {
        jobject s = env->GetStaticObjectField(c, id);
        bool isNull = s == nullptr;
        env->DeleteLocalRef(s);
        return isNull;
    });
}

std::u16string staticString(const char* cls, const char* field) {
    return withField(cls, field, "Ljava/lang/String;", [](JNIEnv* env, jclass c, jfieldID id) {
        auto s = static_cast<jstring>(env->GetStaticObjectField(c, id));
        // The marker keeps a null field distinct from an empty string.
        std::u16string out = s ? toUtf16(env, s) : u"<null>";
        env->DeleteLocalRef(s);
        return out;
    });
}

std::u16string staticStringArrayElement(const char* cls, const char* field, int index) {
    return withField(cls, field, "[Ljava/lang/String;", [index](JNIEnv* env, jclass c, jfieldID id) {
        auto array = static_cast<jobjectArray>(env->GetStaticObjectField(c, id));
        auto s = static_cast<jstring>(env->GetObjectArrayElement(array, index));
        std::u16string out = toUtf16(env, s);
        env->DeleteLocalRef(s);
        env->DeleteLocalRef(array);
        return out;
    });
}

} // namespace veil_test
