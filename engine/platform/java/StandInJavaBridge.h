#pragma once
// The Java side in-process: a table of (class path, name, signature) -> handler standing in for the
// activity on the desktop and in tests, with a log of every well-formed call. A method not in the table is
// missing, exactly as in a Java class that lacks it.
#include "engine/platform/java/JavaBridge.h"

#include <map>
#include <mutex>
#include <tuple>

namespace eng {

class StandInJavaBridge : public JavaBridge {
public:
    // The handler's result is the boolean a ()Z method returns; void methods ignore it.
    using Handler = std::function<bool(const std::vector<std::string>& args)>;

    void define(std::string_view classPath, std::string_view name, std::string_view signature,
                Handler handler);
    void remove(std::string_view classPath, std::string_view name, std::string_view signature);

    struct Call {
        std::string classPath, name, signature;
        std::vector<std::string> args;
        bool found = false; // false: the method was missing
    };
    std::vector<Call> calls() const;
    void clearCalls();

protected:
    bool invoke(std::string_view classPath, std::string_view name, std::string_view signature, char result,
                const std::vector<std::string>& args, bool& value) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    mutable std::mutex mutex_;
    std::map<Key, Handler> methods_;
    std::vector<Call> calls_;
};

} // namespace eng
