/*
 * Chooses and installs the backends for a host, and takes them down again. The main thread is
 * bound before the services that may rely on it are installed. Shutdown destroys the HTTP client
 * before unbinding the queue; tasks posted after that wait for another bind.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/AudioEngine.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/RecordingMessageBox.h"
#include "engine/platform/SdlMessageBox.h"
#include "engine/platform/SdlMixerAudio.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/UserDefault.h"

namespace eng {

void installPlatformServices(const PlatformServicesConfig& config) {
    MainThread::bind(config.mainQueue);
    // The client needs a queue to refer to; without one, a client installed earlier stays in
    // place.
    if (config.mainQueue)
        HttpClient::setInstance(std::make_unique<CurlHttpClient>(*config.mainQueue, config.http));
    AudioEngine::end();
    if (config.desktop) {
        AudioEngine::setFactory([] { return std::make_unique<SdlMixerAudio>(); });
        MessageBoxBackend::setInstance(std::make_unique<SdlMessageBox>());
        UrlOpener::setInstance(std::make_unique<XdgUrlOpener>());
    } else {
        // The clock is copied into the factory, so config need not outlive this call.
        AudioEngine::setFactory(
            [clock = config.gameTime] { return std::make_unique<RecordingAudio>(clock); });
        MessageBoxBackend::setInstance(std::make_unique<RecordingMessageBox>());
        UrlOpener::setInstance(std::make_unique<RecordingUrlOpener>());
    }
}

void shutdownPlatformServices() {
    UserDefault::destroyInstance();
    AudioEngine::end();
    HttpClient::destroyInstance();
    MainThread::bind(nullptr);
}

} // namespace eng
