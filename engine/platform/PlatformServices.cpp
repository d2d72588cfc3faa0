/*
 * Chooses the backends behind the platform's static entry points from the config, and takes part
 * of them down again in a fixed order. The queue is held as a bare pointer from install until
 * shutdown unbinds it, so it must live that long.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/audio/RecordingAudio.h"
#include "engine/platform/audio/SdlMixerAudio.h"
#include "engine/platform/http/CurlHttpClient.h"
#include "engine/platform/mainthread/MainThread.h"
#include "engine/platform/messagebox/MessageBox.h"
#include "engine/platform/messagebox/RecordingMessageBox.h"
#include "engine/platform/messagebox/SdlMessageBox.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/platform/url/UrlOpener.h"

namespace eng {

void installPlatformServices(const PlatformServicesConfig& config) {
    MainThread::bind(config.mainQueue);
    // Without a queue no client is installed here, and whatever instance was set before stays.
    if (config.mainQueue)
        HttpClient::setInstance(std::make_unique<CurlHttpClient>(*config.mainQueue, config.http));
    AudioEngine::end();
    if (config.desktop) {
        AudioEngine::setFactory([] { return std::make_unique<SdlMixerAudio>(); });
        MessageBoxBackend::setInstance(std::make_unique<SdlMessageBox>());
        UrlOpener::setInstance(std::make_unique<XdgUrlOpener>());
    } else {
        // The clock is copied into the factory, so the config may go away before the first sound.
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
    // Unbound last, so the main queue is still bound while the settings, audio and HTTP client go
    // down.
    MainThread::bind(nullptr);
}

} // namespace eng
