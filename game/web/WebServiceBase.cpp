/*
 * Keeps one base address for the whole program behind a mutex; get returns a copy, so no caller
 * holds a reference once the lock is released.
 */
#include "game/web/WebServiceBase.h"

#include "engine/base/Log.h"
#include "engine/platform/http/HttpUrl.h"

#include <mutex>

namespace {
std::mutex mutex;
std::string& current() {
    static std::string value = WebServiceBase::kDefault;
    return value;
}
} // namespace

std::string WebServiceBase::get() {
    std::lock_guard lock(mutex);
    return current();
}

bool WebServiceBase::set(const std::string& url) {
    eng::HttpUrlParts parts;
    if (!eng::parseHttpUrl(url, 2048, &parts) || !(parts.rest.empty() || parts.rest == "/") ||
        parts.authority.find('@') != std::string::npos) {
        eng::log("web service: refused base \"%s\" (expected http(s)://host[:port])", url.c_str());
        return false;
    }
    std::lock_guard lock(mutex);
    current() = parts.scheme + "://" + parts.authority;
    return true;
}

void WebServiceBase::reset() {
    std::lock_guard lock(mutex);
    current() = kDefault;
}
