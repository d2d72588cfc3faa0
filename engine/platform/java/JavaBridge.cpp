/*
 * Checks each call to a static Java method before a backend sees it, and holds the one backend of
 * the process. The two call functions pass name, signature and arguments through isWellFormedCall,
 * and only if that agrees does the virtual invoke run, told by 'V' or 'Z' which result to expect.
 * A static holder owns the current backend; it starts as, and falls back to, a bridge on which no
 * method is ever found.
 */
#include "engine/platform/java/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/mainthread/MainThread.h"

namespace eng {

namespace {

// The bridge of a process without a Java side: every method is missing.
class AbsentJavaBridge : public JavaBridge {
protected:
    bool invoke(std::string_view, std::string_view, std::string_view, char, const std::vector<std::string>&,
                bool&) override {
        return false;
    }
};

std::unique_ptr<JavaBridge>& instance() {
    static std::unique_ptr<JavaBridge> current = std::make_unique<AbsentJavaBridge>();
    return current;
}

// Counts the java.lang.String parameters of "(...)R"; -1 when any other parameter appears.
int stringParameters(std::string_view signature, char& result) {
    constexpr std::string_view kString = "Ljava/lang/String;";
    if (signature.size() < 3 || signature.front() != '(') return -1;
    std::size_t close = signature.find(')');
    // Exactly one character may follow the ')': "(Ljava/lang/String;)Z" passes with ')' at index
    // 19 of 21 characters, while an object or array result takes more and gives -1.
    if (close == std::string_view::npos || close + 2 != signature.size()) return -1;
    result = signature.back();
    std::string_view params = signature.substr(1, close - 1);
    int count = 0;
    while (!params.empty()) {
        if (params.substr(0, kString.size()) != kString) return -1;
        params.remove_prefix(kString.size());
        ++count;
    }
    return count;
}

} // namespace

bool JavaBridge::callStaticVoid(std::string_view classPath, std::string_view name, std::string_view signature,
                                const std::vector<std::string>& args) {
    bool ignored = false;
    return isWellFormedCall(name, signature, 'V', args) &&
           invoke(classPath, name, signature, 'V', args, ignored);
}

bool JavaBridge::callStaticBoolean(std::string_view classPath, std::string_view name,
                                   std::string_view signature, const std::vector<std::string>& args) {
    bool value = false;
    return isWellFormedCall(name, signature, 'Z', args) &&
           invoke(classPath, name, signature, 'Z', args, value) && value;
}

JavaBridge* JavaBridge::getInstance() {
    return instance().get();
}

void JavaBridge::setInstance(std::unique_ptr<JavaBridge> bridge) {
    // The previous backend is destroyed here, so a pointer taken earlier from getInstance ends
    // with it.
    instance() = bridge ? std::move(bridge) : std::make_unique<AbsentJavaBridge>();
}

void JavaBridge::postToMainThread(TaskQueue::Task task) {
    MainThread::post(std::move(task));
}

bool JavaBridge::isWellFormedCall(std::string_view name, std::string_view signature, char result,
                                  const std::vector<std::string>& args) {
    char returns = 0;
    int params = stringParameters(signature, returns);
    // "()V" counts 0 parameters, so it passes only with an empty args and for a 'V' result.
    if (params < 0 || returns != result || static_cast<std::size_t>(params) != args.size()) {
        // The views need not end in a NUL, hence the explicit lengths.
        log("java bridge: %.*s%.*s cannot be called with %zu string argument(s) for a '%c' result",
            static_cast<int>(name.size()), name.data(), static_cast<int>(signature.size()), signature.data(),
            args.size(), result);
        return false;
    }
    for (const auto& arg : args) {
        if (!isValidUtf8(arg)) {
            log("java bridge: %.*s refused: an argument is not valid UTF-8", static_cast<int>(name.size()),
                name.data());
            return false;
        }
    }
    return true;
}

} // namespace eng
