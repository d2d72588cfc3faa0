/*
 * Turns one bridge call into a chain of JNI steps: get an environment for the calling thread, find
 * the class, find the static method, convert the arguments, call, clear an exception, release the
 * local references. A JNIEnv belongs to a single thread, so env() is asked anew in each call
 * instead of being stored. Classes come through the given class loader when the constructor could
 * set it up, otherwise through FindClass.
 */
#include "engine/platform/java/JniJavaBridge.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace eng {

namespace {

// Threads that the bridge attached to the JVM leave it again when they end.
struct AttachedThread {
    // Stays null on a thread that was already attached, so the destructor leaves that thread
    // alone.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attached;

// Clears a pending exception; true when there was one.
bool clearException(JNIEnv* env) {
    // JNI allows very few calls while an exception is pending, so this has to run before the next
    // lookup or call.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jstring toJava(JNIEnv* env, std::string_view utf8) {
    std::u16string utf16;
    if (!utf8ToUtf16(utf8, utf16)) return nullptr;
    jstring s =
        env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (clearException(env)) return nullptr;
    return s;
}

} // namespace

JniJavaBridge::JniJavaBridge(JavaVM* vm, jobject classLoader) : vm_(vm) {
    JNIEnv* e = env();
    if (!e || !classLoader) return;
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    if (clearException(e) || !loaderClass) return;
    loadClass_ = e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearException(e)) loadClass_ = nullptr;
    e->DeleteLocalRef(loaderClass);
    // Set last and only with a valid method id, so a non-null loader_ tells findClass that
    // loadClass_ can be used; an earlier failure leaves the FindClass route. The global reference
    // stays valid on other threads and after the caller's own reference has ended.
    if (loadClass_) loader_ = e->NewGlobalRef(classLoader);
}

std::unique_ptr<JniJavaBridge> JniJavaBridge::fromEnv(JNIEnv* env, jobject classLoader) {
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) return nullptr;
    return std::make_unique<JniJavaBridge>(vm, classLoader);
}

JniJavaBridge::~JniJavaBridge() {
    if (!loader_) return;
    if (JNIEnv* e = env()) e->DeleteGlobalRef(loader_);
}

JNIEnv* JniJavaBridge::env() const {
    JNIEnv* e = nullptr;
    jint status = vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    if (status == JNI_OK) return e;
    // Only a detached thread can be helped by attaching it; another status, such as an unsupported
    // version, is a failure.
    if (status != JNI_EDETACHED ||
        vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) {
        log("java bridge: this thread cannot reach the JVM");
        return nullptr;
    }
    attached.vm = vm_;
    return e;
}

jclass JniJavaBridge::findClass(JNIEnv* e, std::string_view classPath) const {
    if (!loader_) {
        jclass found = e->FindClass(std::string(classPath).c_str());
        if (clearException(e)) return nullptr;
        return found;
    }
    // loadClass wants dots where FindClass wants slashes: "com/x/Activity" becomes
    // "com.x.Activity".
    std::string dotted(classPath);
    for (char& c : dotted)
        if (c == '/') c = '.';
    jstring name = toJava(e, dotted);
    if (!name) return nullptr;
    auto found = static_cast<jclass>(e->CallObjectMethod(loader_, loadClass_, name));
    e->DeleteLocalRef(name);
    if (clearException(e)) return nullptr;
    return found;
}

bool JniJavaBridge::invoke(std::string_view classPath, std::string_view name, std::string_view signature,
                           char result, const std::vector<std::string>& args, bool& value) {
    JNIEnv* e = env();
    if (!e) return false;
    jclass cls = findClass(e, classPath);
    if (!cls) return false; // missing class: a quiet no-op
    jmethodID method = e->GetStaticMethodID(cls, std::string(name).c_str(), std::string(signature).c_str());
    if (clearException(e) || !method) {
        e->DeleteLocalRef(cls);
        return false; // missing method: a quiet no-op
    }
    // values is what the call reads, index for index with args; strings lists only the references
    // really made, so the release below is right even when conversion stopped half way.
    std::vector<jvalue> values(args.size());
    std::vector<jstring> strings;
    bool converted = true;
    for (std::size_t i = 0; i < args.size() && converted; ++i) {
        jstring s = toJava(e, args[i]);
        converted = s != nullptr;
        if (converted) {
            strings.push_back(s);
            values[i].l = s;
        }
    }
    bool called = false;
    if (converted) {
        if (result == 'V') {
            e->CallStaticVoidMethodA(cls, method, values.data());
        } else {
            value = e->CallStaticBooleanMethodA(cls, method, values.data()) == JNI_TRUE;
        }
        // Set even when the method threw: it was found and did run, so only the boolean is reset.
        called = true;
        if (clearException(e)) {
            value = false;
            log("java bridge: %.*s threw an exception; cleared", static_cast<int>(name.size()), name.data());
        }
    } else {
        log("java bridge: %.*s: a string argument could not be made", static_cast<int>(name.size()),
            name.data());
    }
    // A native thread attached by env() has no return to Java that would free its local
    // references, so they would pile up until it detaches.
    for (jstring s : strings)
        e->DeleteLocalRef(s);
    e->DeleteLocalRef(cls);
    return called;
}

} // namespace eng
