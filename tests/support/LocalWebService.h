#pragma once
// The maker's web service as a local server for game tests: a loopback HTTP server (port chosen by the
// system) that answers scripted paths, the real HTTP client delivering on the director's queue, and the
// game's web base pointed at the server. Make it after the director's reset; it takes both down again.
#include "engine/core/Director.h"
#include "engine/platform/http/CurlHttpClient.h"
#include "engine/render/ImageCodecs.h"
#include "game/web/WebServiceBase.h"
#include "tests/engine/support/TestHttpServer.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace veil_test {

class LocalWebService {
public:
    using Reply = veil_test::TestHttpServer::Reply;
    using Kind = veil_test::TestHttpServer::Kind;

    // The client's limits of these tests: short time-outs and a body cap of 1 MiB.
    static eng::HttpSettings clientSettings() {
        eng::HttpSettings settings;
        settings.connectTimeoutMs = 2000;
        settings.totalTimeoutMs = 5000;
        settings.maxBodyBytes = 1024 * 1024;
        return settings;
    }

    explicit LocalWebService(const eng::HttpSettings& settings = clientSettings()) {
        eng::HttpClient::setInstance(
            std::make_unique<eng::CurlHttpClient>(*eng::Director::getInstance()->getTaskQueue(), settings));
        WebServiceBase::set(base());
    }
    ~LocalWebService() {
        eng::HttpClient::destroyInstance();
        WebServiceBase::reset();
    }
    LocalWebService(const LocalWebService&) = delete;
    LocalWebService& operator=(const LocalWebService&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }
    std::string url(const std::string& path) const { return server_.url(path); }
    void route(const std::string& path, Reply reply) { server_.route(path, std::move(reply)); }
    void answer(const std::string& path, const std::string& body, int status = 200, int delayMs = 0) {
        server_.route(path, Reply{status, body, {}, delayMs, Kind::Normal});
    }
    int hits(const std::string& path) const { return server_.hits(path); }

    // A reply that announces its whole length and breaks off halfway.
    void truncated(const std::string& path, const std::string& body) {
        server_.route(path, Reply{200, body, {}, 0, Kind::Truncated});
    }
    // A reply held back until release(path); the test decides when (or whether) it arrives.
    void held(const std::string& path, const std::string& body, int status = 200) {
        server_.route(path, Reply{status, body, {}, 0, Kind::Held});
    }
    void release(const std::string& path) { server_.release(path); }
    // The web poster's list and the more-games document held back: for tests of the screens around the
    // pop-ups, which must not race the pop-ups' answers.
    void holdPopUpDocuments() {
        held("/webservice/api/banner/5", "");
        held("/webservice/api/moregames/5", "");
    }

    // The paths requested so far, in order; with a prefix, only those that start with it.
    std::vector<std::string> requested(const std::string& prefix = "") const {
        std::vector<std::string> paths;
        for (const auto& entry : server_.log())
            if (entry.path.rfind(prefix, 0) == 0) paths.push_back(entry.path);
        return paths;
    }
    // The most requests under the prefix that the server had at once (read and not yet answered).
    int mostAtOnce(const std::string& prefix = "") const {
        std::vector<std::pair<int, int>> events; // (time, +1 start / -1 end)
        for (const auto& entry : server_.log()) {
            if (entry.path.rfind(prefix, 0) != 0) continue;
            events.emplace_back(entry.start, 1);
            if (entry.end) events.emplace_back(entry.end, -1);
        }
        std::sort(events.begin(), events.end());
        int now = 0, most = 0;
        for (const auto& [at, step] : events)
            most = std::max(most, now += step);
        return most;
    }

    // A plain picture of that size, as PNG bytes.
    static std::string png(int width, int height) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 180);
        std::vector<std::uint8_t> out;
        std::string error;
        eng::codec::encodePNG(width, height, rgba.data(), out, error);
        return std::string(out.begin(), out.end());
    }

    // Runs frames of 1/60 s until the condition holds or (real) time is up; true when it held.
    static bool frameUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::milliseconds(8000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            eng::Director::getInstance()->mainLoop(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    veil_test::TestHttpServer server_;
};

} // namespace veil_test
