/*
 * Answers bridge calls from a map of handlers and keeps a record of each call, found or not. One
 * mutex guards both the map and the record; invoke holds it for the lookup and the recording, then
 * lets it go before the handler runs.
 */
#include "engine/platform/java/StandInJavaBridge.h"

namespace eng {

void StandInJavaBridge::define(std::string_view classPath, std::string_view name, std::string_view signature,
                               Handler handler) {
    std::lock_guard lock(mutex_);
    methods_[Key(classPath, name, signature)] = std::move(handler);
}

void StandInJavaBridge::remove(std::string_view classPath, std::string_view name,
                               std::string_view signature) {
    std::lock_guard lock(mutex_);
    methods_.erase(Key(classPath, name, signature));
}

bool StandInJavaBridge::invoke(std::string_view classPath, std::string_view name, std::string_view signature,
                               char, const std::vector<std::string>& args, bool& value) {
    // A copy, so that a define or remove on another thread cannot destroy the handler while it
    // runs.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        Call record{std::string(classPath), std::string(name), std::string(signature), args, false};
        auto it = methods_.find(Key(classPath, name, signature));
        if (it != methods_.end()) {
            record.found = true;
            handler = it->second;
        }
        // Recorded before the handler runs, so calls that the handler makes itself come after this
        // one in the list.
        calls_.push_back(std::move(record));
    }
    if (!handler) return false;
    // Outside the lock: a handler may call back into the bridge, as Java code may.
    value = handler(args);
    return true;
}

std::vector<StandInJavaBridge::Call> StandInJavaBridge::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void StandInJavaBridge::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

} // namespace eng
