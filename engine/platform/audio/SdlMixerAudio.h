#pragma once
// Sound through SDL2_mixer: music streams from its file read whole (MP3, Ogg, WAV), effects are decoded into
// memory once per file and mixed on 32 channels. If no audio device can be opened the engine stays
// silent and says so once.
#include "engine/platform/audio/AudioEngine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlMixerAudio : public AudioEngine {
public:
    SdlMixerAudio();
    ~SdlMixerAudio() override; // stops everything and closes the device

    bool isOpen() const { return open_; }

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

    static constexpr int kChannels = 32;

protected:
    unsigned startEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;

private:
    struct Sound; // a decoded effect, at one pitch
    Sound* effect(const std::string& file, float pitch);
    Mix_Music* music(const std::string& file);
    void applyVolume(int channel);

    bool open_ = false;
    std::map<std::string, Mix_Music*> music_;                                 // by file name
    std::map<std::string, std::vector<std::uint8_t>> musicBytes_;             // what each music streams from
    std::map<std::pair<std::string, float>, std::unique_ptr<Sound>> effects_; // by file and pitch
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextId_ = 1;
    unsigned channelId_[kChannels] = {}; // the effect id that last started on each channel
    float channelGain_[kChannels] = {};
};

} // namespace eng
