#pragma once
// The audio backend without a device: it keeps the state a player would have and a log of every
// call with the game time. Music and effects that do not loop count as playing until stopped.
#include "engine/platform/audio/AudioEngine.h"

#include <functional>
#include <map>
#include <vector>

namespace eng {

class RecordingAudio : public AudioEngine {
public:
    struct Call {
        double time = 0;  // game time of the call
        std::string op;   // the method's name, e.g. "playEffect"
        std::string file; // for calls with a file
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1;
        float volume = 0;    // for the volume setters
        unsigned id = 0;     // effect id returned or stopped
        bool played = false; // the call had its effect (false: bad file, or nothing to act on)
    };

    // gameTime gives the time stamped on each call (the director's total time); none stamps 0.
    explicit RecordingAudio(std::function<double()> gameTime = {});

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }
    void setBackgroundMusicVolume(float volume) override;

    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(unsigned id) const override;
    void preloadEffect(const std::string& file) override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

    const std::vector<Call>& calls() const { return calls_; }
    std::string currentMusic() const { return music_; }
    void clearCalls() { calls_.clear(); }

protected:
    unsigned startEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;

private:
    Call& record(const std::string& op, const std::string& file = {});
    bool usable(const std::string& file);

    std::function<double()> gameTime_;
    std::vector<Call> calls_;
    std::string music_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextId_ = 1;
    std::map<unsigned, std::string> playing_; // effect id -> file
};

} // namespace eng
