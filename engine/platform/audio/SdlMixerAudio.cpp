/*
 * Plays music and effects through SDL2_mixer, decoding on first use and caching by file name.
 * Music goes through music(), which keeps the file's bytes beside the handle that streams from
 * them. Effects go through effect(), which keeps the decoded original and one resampled copy per
 * pitch, and startEffect then puts the result on a free channel. The open_ flag guards the mixer
 * calls: without a device, volumes are still remembered but nothing is loaded or played.
 */
#include "engine/platform/audio/SdlMixerAudio.h"

#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace eng {

// A decoded effect. A pitch other than 1 is made by resampling the decoded samples once.
struct SdlMixerAudio::Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> resampled; // owns the samples of a pitched copy
    // This body runs before the members are destroyed, so the mixer lets go of the chunk while the
    // samples in resampled still exist.
    ~Sound() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

namespace {
// Maps 0..1 to the mixer's whole steps: with a maximum of 128, 0.5 becomes 64.
int mixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlMixerAudio::SdlMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); sound is off", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: cannot open the mixer (%s); sound is off", Mix_GetError());
        // Undoes the steps that succeeded, because the destructor does nothing while open_ is
        // false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlMixerAudio::~SdlMixerAudio() {
    if (!open_) return;
    // Playback stops first, then chunks and music are freed, and the device closes last. The
    // music's bytes outlive this body as members, so they are still there when Mix_FreeMusic runs.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    effects_.clear();
    for (auto& [file, m] : music_)
        Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlMixerAudio::music(const std::string& file) {
    if (!open_) return nullptr;
    if (auto it = music_.find(file); it != music_.end()) return it->second;
    std::string full = resolveSound(file);
    if (full.empty()) return nullptr;
    // Read through the files' checked open; the music streams from these bytes, kept while it lives.
    std::vector<std::uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(full);
    if (bytes.empty()) return nullptr;
    // SDL_RWFromConstMem does not copy the bytes; the final 1 makes the mixer close the stream
    // object itself.
    Mix_Music* m = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!m) {
        reportUndecodable(file, Mix_GetError());
        return nullptr;
    }
    music_[file] = m;
    // Moving a vector hands over its buffer without relocating it, so the address the music
    // streams from stays valid.
    musicBytes_[file] = std::move(bytes);
    return m;
}

void SdlMixerAudio::preloadBackgroundMusic(const std::string& file) {
    music(file);
}

void SdlMixerAudio::playBackgroundMusic(const std::string& file, bool loop) {
    Mix_Music* m = music(file);
    if (!m) return;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // -1 repeats without end, 1 plays the music once.
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) log("audio: cannot play music: %s", Mix_GetError());
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlMixerAudio::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic stays true for paused music, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

SdlMixerAudio::Sound* SdlMixerAudio::effect(const std::string& file, float pitch) {
    if (!open_) return nullptr;
    // Zero, negative, infinite and NaN pitches fall back to 1. NaN must not reach the map, whose
    // ordering it would break.
    if (!(pitch > 0.0f) || !std::isfinite(pitch)) pitch = 1.0f;
    auto key = std::make_pair(file, pitch);
    if (auto it = effects_.find(key); it != effects_.end()) return it->second.get();
    // A pitched copy is made from the decoded original, so the original is loaded and cached first
    // even if only another pitch was asked for.
    Sound* original = nullptr;
    if (auto it = effects_.find({file, 1.0f}); it != effects_.end()) {
        original = it->second.get();
    } else {
        std::string full = resolveSound(file);
        if (full.empty()) return nullptr;
        const std::vector<std::uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(full);
        if (bytes.empty()) return nullptr;
        // The mixer converts to the device format while loading, so bytes may go once this
        // returns.
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) {
            reportUndecodable(file, Mix_GetError());
            return nullptr;
        }
        auto sound = std::make_unique<Sound>();
        sound->chunk = chunk;
        original = sound.get();
        effects_[{file, 1.0f}] = std::move(sound);
    }
    if (pitch == 1.0f) return original;

    // Resample the device-format frames (16-bit, interleaved) by linear interpolation.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // For other sample formats the effect plays at its natural pitch, and nothing is cached under
    // the requested one.
    if (format != AUDIO_S16SYS || channels <= 0) return original;
    const auto* in = reinterpret_cast<const Sint16*>(original->chunk->abuf);
    std::size_t inFrames = original->chunk->alen / (sizeof(Sint16) * channels);
    // Pitch 2 turns 1000 frames into 500, which play in half the time.
    std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / pitch);
    if (inFrames < 2 || outFrames == 0) return original;
    auto sound = std::make_unique<Sound>();
    sound->resampled.resize(outFrames * channels * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(sound->resampled.data());
    for (std::size_t f = 0; f < outFrames; ++f) {
        double at = static_cast<double>(f) * pitch;
        // Stops at the last pair of frames so that i + 1 stays inside the input. With pitch 0.5,
        // output frame 3 reads at 1.5: i is 1, t is 0.5, and the result is halfway between input
        // frames 1 and 2.
        std::size_t i = std::min(static_cast<std::size_t>(at), inFrames - 2);
        double t = at - static_cast<double>(i);
        for (int c = 0; c < channels; ++c) {
            double a = in[i * channels + c], b = in[(i + 1) * channels + c];
            out[f * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
        }
    }
    // The chunk only points at these samples, which is why Sound owns both.
    sound->chunk = Mix_QuickLoad_RAW(sound->resampled.data(), static_cast<Uint32>(sound->resampled.size()));
    Sound* result = sound.get();
    effects_[key] = std::move(sound);
    return result;
}

void SdlMixerAudio::preloadEffect(const std::string& file) {
    effect(file, 1.0f);
}

void SdlMixerAudio::applyVolume(int channel) {
    // Gain and effects volume multiply: 0.5 and 0.5 give 0.25, or 32 of 128.
    Mix_Volume(channel, mixerVolume(channelGain_[channel] * effectsVolume_));
}

unsigned SdlMixerAudio::startEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Sound* sound = effect(file, pitch);
    if (!sound || !sound->chunk) return 0;
    // -1 asks for the first free channel. Volume and panning can be set only afterwards, when the
    // channel is known.
    int channel = Mix_PlayChannel(-1, sound->chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0; // every channel busy
    unsigned id = nextId_++;
    channelId_[channel] = id;
    channelGain_[channel] = std::clamp(gain, 0.0f, 1.0f);
    applyVolume(channel);
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, pan -1 gives left
    // 255 and right 0.
    auto left = static_cast<Uint8>(std::lround(255.0f * (p > 0 ? 1.0f - p : 1.0f)));
    auto right = static_cast<Uint8>(std::lround(255.0f * (p < 0 ? 1.0f + p : 1.0f)));
    Mix_SetPanning(channel, left, right); // 255/255 removes the panning effect
    return id;
}

// Ids stay in channelId_ after an effect ends, until the channel is used again. An old id whose
// channel was reused therefore matches nothing and cannot stop the newer effect.
void SdlMixerAudio::stopEffect(unsigned id) {
    if (!open_ || id == 0) return;
    for (int c = 0; c < kChannels; ++c)
        if (channelId_[c] == id) Mix_HaltChannel(c);
}

void SdlMixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

bool SdlMixerAudio::isEffectPlaying(unsigned id) const {
    if (!open_ || id == 0) return false;
    for (int c = 0; c < kChannels; ++c)
        if (channelId_[c] == id) return Mix_Playing(c) != 0;
    return false;
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    // Idle channels are set as well; startEffect sets theirs again when an effect starts.
    for (int c = 0; c < kChannels; ++c)
        applyVolume(c);
}

} // namespace eng
