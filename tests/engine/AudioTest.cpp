/*
 * Exercises the audio interface through two backends: one that records calls, and one that plays
 * through SDL2_mixer on the dummy driver, so no sound hardware is needed. The fixture puts a real
 * tone and a fake mp3 into a temporary folder, makes that folder the search path and captures the
 * log, so tests can check playback state and logged lines together. Tests either build a backend
 * directly or install a factory and use the shared instance. Teardown ends that instance before it
 * clears the factory and the file utilities.
 */
#include "engine/base/Log.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/audio/RecordingAudio.h"
#include "engine/platform/audio/SdlMixerAudio.h"
#include "engine/platform/files/FileUtils.h"
#include "tests/engine/support/TempFolder.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using eng::AudioEngine;
using eng::RecordingAudio;
using eng::SdlMixerAudio;
using veil_test::TempFolder;
using namespace std::chrono_literals;

namespace {

// A mono 16-bit sine tone as a WAV file.
void writeTone(const std::string& path, double seconds) {
    const std::uint32_t rate = 44100;
    const auto frames = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory, which matches WAV's
    // little-endian fields on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows this field: 36 header bytes plus two per frame. For 0.2 s that
    // is 8820 frames, so 36 + 17640 = 17676.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    // Bytes per second; the next field is the bytes per frame, 2 for one 16-bit channel.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // Samples pass through int16_t first because converting a negative double straight to an
    // unsigned type is undefined. The peak of 8000 stays well inside the 16-bit range.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / rate))));
}

// Logs of the platform, collected while the fixture lives.
struct AudioFiles : ::testing::Test {
    TempFolder tmp;
    eng::LogCapture capture;
    void SetUp() override {
        writeTone(tmp / "button.wav", 0.2);
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // test tries to decode it.
        std::ofstream(tmp / "broken.mp3") << "this is text, not sound";
        eng::FileUtils::getInstance()->setSearchPaths({tmp.path()});
    }
    void TearDown() override {
        // Also runs after tests that never asked for the shared instance or have already ended it,
        // so end() must accept both.
        AudioEngine::end();
        AudioEngine::setFactory(nullptr);
        eng::FileUtils::destroyInstance();
    }
    // Counts lines, not mentions: a line that names the file twice still adds one.
    int logLinesAbout(const std::string& file) const {
        int n = 0;
        for (const auto& line : capture.texts())
            n += line.find(file) != std::string::npos;
        return n;
    }
};

} // namespace

TEST_F(AudioFiles, RecordingBackendLogsEveryCallWithTheGameTime) {
    double now = 0;
    // The clock reads the local by reference, so assigning to it moves the time stamped on later
    // calls.
    RecordingAudio audio([&] { return now; });
    audio.playBackgroundMusic("button.wav", true);
    now = 1.5;
    audio.setBackgroundMusicVolume(0.0f);
    unsigned a = audio.playEffect("button.wav", false, 1.0f, 0.0f, 1.0f);
    unsigned b = audio.playEffect("button.wav", true, 1.0f, -0.5f, 0.25f);
    now = 2.25;
    audio.stopEffect(a);
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopAllEffects();
    audio.stopBackgroundMusic();

    // Zero is kept for effects that could not be played, so a real id must differ from it.
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, a);
    EXPECT_FALSE(audio.isEffectPlaying(b));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    const auto& calls = audio.calls();
    // Must be an ASSERT: the loop below indexes the two nine-entry arrays by the number of calls.
    // The isBackgroundMusicPlaying() queries above add no entry.
    ASSERT_EQ(calls.size(), 9u);
    const char* ops[] = {"playBackgroundMusic",
                         "setBackgroundMusicVolume",
                         "playEffect",
                         "playEffect",
                         "stopEffect",
                         "pauseBackgroundMusic",
                         "resumeBackgroundMusic",
                         "stopAllEffects",
                         "stopBackgroundMusic"};
    const double times[] = {0, 1.5, 1.5, 1.5, 2.25, 2.25, 2.25, 2.25, 2.25};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].op, ops[i]);
        EXPECT_EQ(calls[i].time, times[i]);
        EXPECT_TRUE(calls[i].played) << ops[i];
    }
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[1].volume, 0.0f);
    EXPECT_EQ(calls[3].file, "button.wav");
    EXPECT_TRUE(calls[3].loop);
    EXPECT_EQ(calls[3].pan, -0.5f);
    EXPECT_EQ(calls[3].gain, 0.25f);
    EXPECT_EQ(calls[3].id, b);
    EXPECT_EQ(calls[4].id, a);
    EXPECT_TRUE(capture.texts().empty());
}

TEST_F(AudioFiles, MissingOrUndecodableFilesAreLoggedOnceAndDoNothing) {
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "SDL2_mixer" : "recording");
        // Each backend starts with an empty log, otherwise the counts of one below would include
        // the previous backend's lines.
        capture.clear();
        std::unique_ptr<AudioEngine> audio;
        // The driver is chosen through the environment, so the variable is set before the mixer
        // object is built.
        if (real) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            auto sdl = std::make_unique<SdlMixerAudio>();
            ASSERT_TRUE(sdl->isOpen());
            audio = std::move(sdl);
        } else {
            audio = std::make_unique<RecordingAudio>();
        }
        // Every round must fail the same way, yet three rounds leave one log line per file. Two of
        // the names do not exist in the folder; broken.mp3 exists but holds text.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(audio->playEffect("nice work.mp3"), 0u);
            EXPECT_EQ(audio->playEffect("broken.mp3"), 0u);
            audio->playBackgroundMusic("bg.mp3", true);
            EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        }
        EXPECT_EQ(logLinesAbout("nice work.mp3"), 1);
        EXPECT_EQ(logLinesAbout("broken.mp3"), 1);
        EXPECT_EQ(logLinesAbout("bg.mp3"), 1);
    }
}

TEST_F(AudioFiles, SdlMixerPlaysGeneratedWavAndMp3OnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string mp3 = tmp / "bg.mp3";
    // The single quotes keep a folder path with spaces in one piece when the shell splits the
    // command.
    std::string encode = "lame --quiet -b 64 '" + (tmp / "button.wav") + "' '" + mp3 + "'";
    ASSERT_EQ(std::system(encode.c_str()), 0) << "lame is in packages.txt";

    AudioEngine::setFactory([] { return std::make_unique<SdlMixerAudio>(); });
    for (int life = 0; life < 2; ++life) { // end() and create again
        SCOPED_TRACE(life);
        AudioEngine* audio = AudioEngine::getInstance();
        // The downcast is valid because the factory set above makes this very type.
        ASSERT_TRUE(static_cast<SdlMixerAudio*>(audio)->isOpen());

        unsigned once = audio->playEffect("button.wav");
        unsigned looped = audio->playEffect("button.wav", true, 1.0f, 0.5f, 0.5f);
        unsigned pitched = audio->playEffect("bg.mp3", false, 2.0f, 0.0f, 1.0f); // an mp3 as an effect
        ASSERT_NE(once, 0u);
        ASSERT_NE(looped, 0u);
        ASSERT_NE(pitched, 0u);
        EXPECT_TRUE(audio->isEffectPlaying(once));
        EXPECT_TRUE(audio->isEffectPlaying(looped));

        audio->playBackgroundMusic("bg.mp3", false);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        audio->pauseBackgroundMusic();
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        audio->resumeBackgroundMusic();
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());

        // The 0.2 s tone runs out while the looped one goes on; music played once ends too.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        // Polling ends as soon as both have finished. If one hangs, the deadline lets the checks
        // below fail instead of blocking the run.
        while ((audio->isEffectPlaying(once) || audio->isBackgroundMusicPlaying()) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(audio->isEffectPlaying(once));
        EXPECT_FALSE(audio->isEffectPlaying(pitched));
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        EXPECT_TRUE(audio->isEffectPlaying(looped));
        audio->stopEffect(once); // finished: stopping it must not stop another effect
        EXPECT_TRUE(audio->isEffectPlaying(looped));
        audio->stopEffect(looped);
        EXPECT_FALSE(audio->isEffectPlaying(looped));

        // Both loop, so they cannot run out by themselves and the stop calls have something to
        // stop.
        audio->playBackgroundMusic("bg.mp3", true);
        audio->playEffect("button.wav", true);
        audio->stopAllEffects();
        audio->stopBackgroundMusic();
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        AudioEngine::end();
        AudioEngine::end(); // a second end is harmless
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(capture.texts().empty()) << capture.texts().front();
}
