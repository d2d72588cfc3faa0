/*
 * Stands in for a player by keeping flags, volumes and a map of running effects, and by appending
 * an entry to a log for each command. A command writes its entry through record(), and those that
 * name a file also ask usable() whether it could be played. The entry's played flag is taken from
 * the state before the command changes it.
 */
#include "engine/platform/audio/RecordingAudio.h"

#include <algorithm>

namespace eng {

RecordingAudio::RecordingAudio(std::function<double()> gameTime) : gameTime_(std::move(gameTime)) {}

// The returned reference points into calls_, so it holds only until the next record() or
// clearCalls().
RecordingAudio::Call& RecordingAudio::record(const std::string& op, const std::string& file) {
    Call call;
    call.time = gameTime_ ? gameTime_() : 0.0;
    call.op = op;
    call.file = file;
    calls_.push_back(std::move(call));
    return calls_.back();
}

// Looks only at the first bytes of the file; nothing is decoded.
bool RecordingAudio::usable(const std::string& file) {
    std::string full = resolveSound(file);
    if (full.empty()) return false;
    if (!looksLikeSoundFile(full)) {
        reportUndecodable(file, "not a sound file");
        return false;
    }
    return true;
}

void RecordingAudio::preloadBackgroundMusic(const std::string& file) {
    record("preloadBackgroundMusic", file).played = usable(file);
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    Call& call = record("playBackgroundMusic", file);
    call.loop = loop;
    call.played = usable(file);
    // A bad file leaves the earlier music and its flags as they were.
    if (!call.played) return;
    music_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
}

void RecordingAudio::stopBackgroundMusic() {
    record("stopBackgroundMusic").played = musicPlaying_;
    // music_ is kept, so currentMusic() still names the last music after a stop.
    musicPlaying_ = false;
    musicPaused_ = false;
}

void RecordingAudio::pauseBackgroundMusic() {
    record("pauseBackgroundMusic").played = musicPlaying_ && !musicPaused_;
    if (musicPlaying_) musicPaused_ = true;
}

void RecordingAudio::resumeBackgroundMusic() {
    record("resumeBackgroundMusic").played = musicPlaying_ && musicPaused_;
    musicPaused_ = false;
}

bool RecordingAudio::isBackgroundMusicPlaying() const {
    return musicPlaying_ && !musicPaused_;
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    // The clamped value is what gets logged: a request for 1.5 appears as 1.0.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Call& call = record("setBackgroundMusicVolume");
    call.volume = musicVolume_;
    call.played = true;
}

unsigned RecordingAudio::startEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Call& call = record("playEffect", file);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // The entry stays in the log with played false and id 0, and no id is used up. Ids start at 1,
    // which leaves 0 free to mean that nothing plays.
    if (!usable(file)) return 0;
    call.played = true;
    call.id = nextId_++;
    playing_[call.id] = file;
    return call.id;
}

void RecordingAudio::stopEffect(unsigned id) {
    Call& call = record("stopEffect");
    call.id = id;
    // erase() returns 0 for an unknown or already stopped id, so a second stop is logged with
    // played false.
    call.played = playing_.erase(id) > 0;
}

void RecordingAudio::stopAllEffects() {
    record("stopAllEffects").played = !playing_.empty();
    playing_.clear();
}

bool RecordingAudio::isEffectPlaying(unsigned id) const {
    return playing_.count(id) > 0;
}

void RecordingAudio::preloadEffect(const std::string& file) {
    record("preloadEffect", file).played = usable(file);
}

void RecordingAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Call& call = record("setEffectsVolume");
    call.volume = effectsVolume_;
    call.played = true;
}

} // namespace eng
