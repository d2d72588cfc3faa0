/*
 * Holds the process's single audio engine and the checks its backends share. The engine is made on
 * first request, by the installed factory or else as a RecordingAudio, and lives until end() drops
 * it. Effects pass a scene check in playEffect before they reach the backend's startEffect.
 * Missing and undecodable files are noted in one set of names kept by the engine, so a fresh
 * engine reports them again.
 */
#include "engine/platform/audio/AudioEngine.h"

#include "engine/base/CallbackOwner.h"
#include "engine/base/Log.h"
#include "engine/platform/audio/RecordingAudio.h"
#include "engine/platform/files/FileUtils.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace eng {

namespace {
std::unique_ptr<AudioEngine>& instance() {
    static std::unique_ptr<AudioEngine> current;
    return current;
}
AudioEngine::Factory& factory() {
    static AudioEngine::Factory current;
    return current;
}
} // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!instance()) instance() = factory() ? factory()() : std::make_unique<RecordingAudio>();
    return instance().get();
}

void AudioEngine::end() {
    instance().reset();
}

// Affects the next creation only: an engine that already exists stays until end().
void AudioEngine::setFactory(Factory f) {
    factory() = std::move(f);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (CallbackOwner::isLeaving()) {
        log("audio: \"%s\" not started, its scene is leaving", file.c_str());
        return 0;
    }
    return startEffect(file, loop, pitch, pan, gain);
}

// insert().second is true only when the name was not in the set yet, so asking also marks the file
// as reported.
bool AudioEngine::firstReport(const std::string& file) {
    std::lock_guard lock(reportedMutex_);
    return reported_.insert(file).second;
}

std::string AudioEngine::resolveSound(const std::string& file) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (full.empty() && firstReport(file)) log("audio: no sound file \"%s\"", file.c_str());
    return full;
}

void AudioEngine::reportUndecodable(const std::string& file, const std::string& why) {
    if (firstReport(file)) log("audio: cannot decode \"%s\": %s", file.c_str(), why.c_str());
}

bool looksLikeSoundFile(const std::string& fullPath) {
    unsigned char head[12] = {};
    std::string refused;
    int fd = FileUtils::openForReading(fullPath, FileUtils::kMaxReadBytes, nullptr, &refused);
    if (fd < 0) {
        if (!refused.empty()) log("files: refused %s: %s", fullPath.c_str(), refused.c_str());
        return false;
    }
    ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    // Also covers a failed read, where n is -1.
    if (n < 4) return false;
    if (std::memcmp(head, "ID3", 3) == 0) return true;            // MP3 with a tag
    // The sync is eleven set bits: 0xFF, then the top three of the next byte. 0xFB passes, since
    // 0xFB & 0xE0 is 0xE0.
    if (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0) return true; // MPEG frame sync
    if (n >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) return true;
    return std::memcmp(head, "OggS", 4) == 0 || std::memcmp(head, "fLaC", 4) == 0;
}

} // namespace eng
