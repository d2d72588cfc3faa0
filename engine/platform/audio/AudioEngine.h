#pragma once
// Background music and sound effects. Backends: SdlMixerAudio plays through SDL2_mixer;
// RecordingAudio has no device and keeps a log of every call with the game time (tests, headless).
// A missing or undecodable sound file is logged once and the call has no effect.
//
// getInstance() makes the engine through the installed factory on first use; end() releases it and
// may be called again; the next getInstance() makes a fresh one.
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace eng {

class AudioEngine {
public:
    using Factory = std::function<std::unique_ptr<AudioEngine>()>;

    virtual ~AudioEngine() = default;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop = false) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0; // 0..1

    // Returns the effect's id, 0 when nothing plays. pitch 1 is the file as it is; pan -1 (left) to
    // 1 (right); gain 0..1 on top of the effects volume. An effect asked for on behalf of a scene that
    // has started to leave does not start: nothing of that scene would be left to stop it.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual bool isEffectPlaying(unsigned id) const = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0; // 0..1

    static AudioEngine* getInstance();
    static void end();
    // The host chooses the backend; without a factory the recording backend is used.
    static void setFactory(Factory factory);

protected:
    // The backend's start of an effect, with the arguments of playEffect.
    virtual unsigned startEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    // Full path of a sound file, or empty after logging (once per file) why it cannot be played.
    std::string resolveSound(const std::string& file);
    // Logs once per file that it could not be decoded.
    void reportUndecodable(const std::string& file, const std::string& why);

private:
    bool firstReport(const std::string& file);

    std::mutex reportedMutex_;
    std::set<std::string> reported_;
};

// True when the first bytes are those of a sound format the mixer reads (MP3, WAV, Ogg, FLAC).
bool looksLikeSoundFile(const std::string& fullPath);

} // namespace eng
