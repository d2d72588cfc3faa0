/*
 * Runs the platform services as one set, with a local test server behind the HTTP client and a
 * temporary folder for saved settings. The answer to a request reaches its callback only through
 * the director's main loop, so the test pumps frames by hand. The services are process-wide
 * singletons, which is why the test ends by clearing them.
 */
#include "engine/platform/PlatformServices.h"
#include "engine/core/Director.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/audio/RecordingAudio.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/platform/http/HttpClient.h"
#include "engine/platform/mainthread/MainThread.h"
#include "engine/platform/messagebox/RecordingMessageBox.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/platform/url/UrlOpener.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/support/TestHttpServer.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

// A headless host's start, the director's frames delivering an answer, each service, and the shutdown.
TEST(PlatformServices, HeadlessHostGetsWorkingServicesAndShutsThemDownInOrder) {
    veil_test::TempFolder tmp;
    veil_test::TestHttpServer server;
    server.route("/webservice/api/banner/5", {200, "{}", {}, 0, veil_test::TestHttpServer::Kind::Normal});
    // Set before the services are installed, so that the settings file ends up in the temporary
    // folder, where the check after the shutdown looks for it.
    eng::FileUtils::getInstance()->setWritablePath(tmp / "w");
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    // The lambda is the clock that recorded audio calls are stamped with; it reads the director's
    // time at the moment of each call.
    eng::installPlatformServices(
        {director->getTaskQueue(), false, [director] { return director->getTotalTime(); }, {}});

    ASSERT_NE(eng::HttpClient::getInstance(), nullptr);
    bool answered = false;
    eng::HttpRequest request;
    request.url = server.url("/webservice/api/banner/5");
    request.callback = [&](eng::HttpClient*, const eng::HttpResponse& r) { answered = r.succeed; };
    eng::HttpClient::getInstance()->send(std::move(request));
    auto deadline = std::chrono::steady_clock::now() + 10s;
    // Stops at the answer or after 10 seconds, so a lost answer fails the check below instead of
    // hanging the run.
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        director->mainLoop(1.0f / 60.0f); // each frame runs the tasks other threads posted
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(answered);

    auto* audio = dynamic_cast<eng::RecordingAudio*>(eng::AudioEngine::getInstance());
    ASSERT_NE(audio, nullptr);
    audio->stopAllEffects();
    EXPECT_GT(director->getTotalTime(), 0.0);
    // The two times can be compared exactly because no frame runs between the recorded call and
    // this line.
    EXPECT_EQ(audio->calls().at(0).time, director->getTotalTime());
    EXPECT_NE(dynamic_cast<eng::RecordingMessageBox*>(eng::MessageBoxBackend::getInstance()), nullptr);
    EXPECT_TRUE(eng::UrlOpener::getInstance()->openURL("https://example.com/"));
    EXPECT_TRUE(eng::MainThread::isCurrent());

    eng::UserDefault::getInstance()->setBoolForKey("V4VC_VideoAdd", true);
    eng::shutdownPlatformServices();
    EXPECT_EQ(eng::HttpClient::getInstance(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(tmp / "w/UserDefault.json")); // saved on the way down
    eng::UrlOpener::setInstance(nullptr);
    eng::MessageBoxBackend::setInstance(nullptr);
    eng::AudioEngine::setFactory(nullptr);
    // Destroyed only after the shutdown, because the settings are saved under its writable path.
    eng::FileUtils::destroyInstance();
    director->reset();
}
