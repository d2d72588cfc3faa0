#pragma once
// Calls into the Java side: a static method looked up by class path (JNI form, "com/x/Activity"),
// name and JNI signature, called with string arguments, returning void or boolean. Lookups are not
// cached. A class or method that is missing makes the call a quiet no-op (a boolean reads false).
//
// Backends: JniJavaBridge talks to a real JVM; StandInJavaBridge is an in-process table of handlers
// for the desktop and for tests. With no backend installed every method is missing.
//
// Native methods that Java calls may run on any Java thread; they hand their work to the main
// thread through postToMainThread, so game state is only touched there.
#include "engine/base/TaskQueue.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // True when the method was found and called (an exception it threw is cleared and logged).
    bool callStaticVoid(std::string_view classPath, std::string_view name, std::string_view signature,
                        const std::vector<std::string>& args);
    // The method's result; false when it is missing or threw.
    bool callStaticBoolean(std::string_view classPath, std::string_view name, std::string_view signature,
                           const std::vector<std::string>& args);

    static JavaBridge* getInstance(); // never null
    static void setInstance(std::unique_ptr<JavaBridge> bridge);

    // Native callbacks hand their work to the main thread's queue (see MainThread::bind). Those that
    // come before one is bound wait and run, in order, once one is.
    static void postToMainThread(TaskQueue::Task task);

    // A call is well formed when the signature takes exactly args.size() java.lang.String arguments and
    // returns `result` ('V' or 'Z'), and every argument is valid UTF-8. A malformed call is logged.
    static bool isWellFormedCall(std::string_view name, std::string_view signature, char result,
                                 const std::vector<std::string>& args);

protected:
    // Looks the method up and calls it; only well-formed calls arrive here. result is 'V' or 'Z';
    // value receives a boolean result. False when the class or method is missing.
    virtual bool invoke(std::string_view classPath, std::string_view name, std::string_view signature,
                        char result, const std::vector<std::string>& args, bool& value) = 0;
};

} // namespace eng
