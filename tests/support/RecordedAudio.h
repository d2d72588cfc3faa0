#pragma once
// What the game asked of the audio player: the test worlds install the recording player, and every
// test reads it through here.
#include "engine/core/Director.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/audio/RecordingAudio.h"

#include <string>
#include <vector>

namespace veil_test {

// From the next audio engine made on: the recording player, each call stamped with the game time.
inline void recordAudioWithGameTime() {
    eng::AudioEngine::setFactory([] {
        return std::make_unique<eng::RecordingAudio>(
            [] { return eng::Director::getInstance()->getTotalTime(); });
    });
}

inline eng::RecordingAudio& recordedAudio() {
    return dynamic_cast<eng::RecordingAudio&>(*eng::AudioEngine::getInstance());
}

// The effects played, in order, since the last clear.
inline std::vector<std::string> playedEffects() {
    std::vector<std::string> files;
    for (const auto& call : recordedAudio().calls())
        if (call.op == "playEffect") files.push_back(call.file);
    return files;
}

} // namespace veil_test
