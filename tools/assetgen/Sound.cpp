/*
 * Turns one sound entry into an MP3 of a set length by running command-line programs. Speech is
 * spoken by espeak-ng, measured, and squeezed or padded by sox; music and effects are synthesised
 * by sox from an argument list built here. Both routes leave a mono clip in the work directory,
 * which lame then encodes. Each step needs the file of the one before, so the first failure ends
 * the run and comes back as a message with the tail of the log; an empty string means success.
 */
#include "tools/assetgen/Sound.h"
#include "tools/assetgen/Process.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace assets {

namespace {

using Args = std::vector<std::string>;

std::string fmt(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

// Length in seconds of a PCM WAV file, from its header and data chunk.
double wavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char hdr[12];
    // Skip the 12-byte RIFF header; the chunks start right after it. A missing or shorter file
    // counts as 0 seconds, which the caller takes as nothing to speed up.
    if (!in.read(hdr, 12)) return 0;
    unsigned bytesPerSec = 0;
    while (in) {
        char id[4];
        unsigned size = 0;
        // The size is stored little-endian and read straight into an integer, so this relies on a
        // little-endian host.
        if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) break;
        std::string tag(id, 4);
        if (tag == "fmt ") {
            std::vector<char> f(size);
            in.read(f.data(), size);
            // Bytes 8 to 11 of the format chunk hold the byte rate. It must be known before the
            // data chunk is met, or the result is 0. For 16-bit mono at 22050 Hz it is 44100, so
            // 88200 data bytes last 2 seconds.
            if (size >= 12) std::memcpy(&bytesPerSec, &f[8], 4);
        } else if (tag == "data") {
            // espeak-ng writes a placeholder size when it streams; fall back to the file's length
            if (size == 0 || size == 0xffffffffu || size == 0x7ffff000u) {
                auto here = in.tellg();
                in.seekg(0, std::ios::end);
                size = static_cast<unsigned>(in.tellg() - here);
            }
            return bytesPerSec ? static_cast<double>(size) / bytesPerSec : 0;
        } else {
            // Chunks are padded to an even length, and the size field leaves that byte out, so an
            // odd size skips one more.
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

// The sox effect chain of a synthesised effect of length d, by recipe word.
Args recipe(const std::string& kind, double d, const std::string& arg) {
    std::string D = fmt(d);
    auto fadeOut = Args{"fade", "q", "0", D, fmt(d * 0.9)};
    // The fades shrink with short sounds so that they never take more than half of it. At 1 second
    // they last 0.05 and 0.08; at 0.1 second both are 0.025.
    auto soft = Args{"fade", "h", fmt(std::min(0.05, d / 4)), D, fmt(std::min(0.08, d / 4))};
    Args a;
    auto add = [&a](const Args& more) { a.insert(a.end(), more.begin(), more.end()); };
    if (kind == "click") {
        add({"synth", D, "sine", "1800"});
        add(fadeOut);
    } else if (kind == "chime") {
        add({"synth", D, "pluck", arg.empty() ? "E6" : arg});
        add(fadeOut);
    } else if (kind == "water") {
        add({"synth", D, "brownnoise", "highpass", "700", "lowpass", "5000", "tremolo", "7", "30"});
        add(soft);
    } else if (kind == "rub") {
        add({"synth", D, "pinknoise", "bandpass", "1800", "1200", "tremolo", arg.empty() ? "6" : arg, "70"});
        add(soft);
    } else if (kind == "hiss") {
        add({"synth", D, "whitenoise", "highpass", "2500", "tremolo", "3", "20"});
        add(soft);
    } else if (kind == "motor") {
        add({"synth", D, "brownnoise", "lowpass", "1500", "tremolo", "90", "40"});
        add(soft);
    } else if (kind == "snip") {
        add({"synth", D, "square", "2400:700"});
        add(fadeOut);
    } else if (kind == "pop") {
        add({"synth", D, "sine", "900:150"});
        add(fadeOut);
    } else if (kind == "drop") {
        add({"synth", D, "sine", "1500:400"});
        add(fadeOut);
    } else if (kind == "tick") {
        // Ticks come about every half second, rounded so that a whole number fits. For 2 seconds n
        // is 4: a 0.04 tick plus 0.46 of silence, repeated 3 more times, fills the 2 seconds.
        int n = std::max(1, static_cast<int>(d / 0.5 + 0.5));
        add({"synth", "0.04", "square", "2500", "pad", "0", fmt(d / n - 0.04), "repeat",
             std::to_string(n - 1)});
    } else if (kind == "ring") {
        add({"synth", D, "square", "880", "tremolo", "14", "100"});
        add(soft);
    } else if (kind == "shutter") {
        add({"synth", D, "whitenoise", "tremolo", "14", "100"});
        add(fadeOut);
    } else if (kind == "gurgle") {
        add({"synth", D, "brownnoise", "lowpass", "700", "tremolo", "4", "90"});
        add(soft);
    } else if (kind == "whoosh") {
        // The fade in and the fade out take half each, so the sound swells and dies with no steady
        // part.
        add({"synth", D, "pinknoise", "bandpass", "1200", "1500", "fade", "h", fmt(d / 2), D, fmt(d / 2)});
    } else if (kind == "rattle") {
        add({"synth", D, "whitenoise", "bandpass", "3000", "1000", "tremolo", "18", "100"});
        add(soft);
    } else if (kind == "squish") {
        add({"synth", D, "brownnoise", "lowpass", "500", "tremolo", "9", "90"});
        add(fadeOut);
    } else if (kind == "rip") {
        add({"synth", D, "whitenoise", "lowpass", "3000", "tremolo", "40", "80", "fade", "0", D, fmt(d / 2)});
    } else if (kind == "cheer") {
        add({"synth", D, "pinknoise", "bandpass", "1500", "1000", "tremolo", "3", "50"});
        add(soft);
    } else if (kind == "sizzle") {
        add({"synth", D, "whitenoise", "highpass", "4000", "tremolo", "25", "70"});
        add(soft);
    } else if (kind == "chop") {
        // Same scheme as the ticks, with a slot of about 0.3 seconds: 1 second gives 3 chops, each
        // with 0.253 of silence after it.
        int n = std::max(1, static_cast<int>(d / 0.3 + 0.5));
        add({"synth", "0.08", "brownnoise", "pad", "0", fmt(d / n - 0.08), "repeat", std::to_string(n - 1)});
    } else if (kind == "snips") {
        int n = std::max(1, static_cast<int>(d / 0.4 + 0.5));
        // The fade comes before the pad so that it shapes the single snip; the repeat then copies
        // snip and silence together.
        add({"synth", "0.09", "square", "2400:700", "fade", "q", "0", "0.09", "0.08", "pad", "0",
             fmt(d / n - 0.09), "repeat", std::to_string(n - 1)});
    } else if (kind == "plane") {
        add({"synth", D, "brownnoise", "bandpass", "400", "300", "fade", "h", fmt(d / 3), D, fmt(d / 3)});
    } else {
        // An unknown word is not an error: it gives a plain fading tone.
        add({"synth", D, "sine", "660"});
        add(fadeOut);
    }
    return a;
}

// A short melody of plucked notes, looped by the game: one sox call with one chain per note.
Args melody(double d, const std::string& arg) {
    static const char* tune[] = {"C5", "E5", "G5", "E5", "A5", "G5", "E5", "D5", "C5", "E5", "G5", "C6",
                                 "B5", "G5", "A5", "G5", "F5", "A5", "C6", "A5", "G5", "E5", "D5", "C5"};
    double note = arg.empty() ? 0.4 : std::atof(arg.c_str());
    // The count is rounded, so the notes may not add up to d exactly; the caller trims or pads
    // afterwards. With 12 seconds and the default 0.4 there are 30 notes, and the last 6 start the
    // tune again.
    int count = std::max(1, static_cast<int>(d / note + 0.5));
    Args a;
    for (int i = 0; i < count; ++i) {
        // A colon ends one sox effect chain and starts the next, so it goes between notes but not
        // before the first.
        if (i) a.push_back(":");
        a.insert(a.end(), {"synth", fmt(note), "pluck", tune[i % 24], "gain", "-6"});
    }
    return a;
}

std::string lastLines(const std::string& log) {
    std::ifstream in(log);
    std::stringstream s;
    s << in.rdbuf();
    std::string t = s.str();
    // Keep the end of the log, where a program's final error is likely to stand. A log that can't
    // be read gives an empty text.
    return t.size() > 600 ? t.substr(t.size() - 600) : t;
}

} // namespace

// The working files have fixed names, so calls that run at the same time need separate work
// directories.
std::string makeSound(const Entry& e, const std::string& outPath, const std::string& workDir) {
    std::string raw = workDir + "/raw.wav", wav = workDir + "/clip.wav", log = workDir + "/log.txt";
    double d = e.seconds;
    std::istringstream look(e.look);
    std::string kind, arg;
    look >> kind;
    if (e.cls == "speech") {
        // look: say <voice> <words per minute> "the words"
        std::string voice, wpm;
        look >> voice >> wpm;
        // The words run from the first quote to the last, so quotes inside them are kept.
        std::string words = e.look.substr(e.look.find('"') + 1);
        words = words.substr(0, words.rfind('"'));
        if (!runProgram({"espeak-ng", "-v", voice, "-s", wpm, "-w", raw, words}, log))
            return "espeak-ng failed: " + lastLines(log);
        double len = wavSeconds(raw);
        Args sox = {"sox", raw, "-r", "22050", "-c", "1", wav};
        // fit the words into the clip: faster if they run long, padded with silence if short
        if (len > d * 0.96 && len > 0) sox.insert(sox.end(), {"tempo", "-s", fmt(len / (d * 0.96))});
        // Padding by the full length first makes sure there is enough to cut, so the trim lands on
        // d however short the speech was.
        sox.insert(sox.end(), {"gain", "-n", "-3", "pad", "0", fmt(d), "trim", "0", fmt(d)});
        if (!runProgram(sox, log)) return "sox failed: " + lastLines(log);
    } else {
        look >> arg;
        Args sox = {"sox", "-n", "-r", "22050", "-c", "1", "-b", "16", wav};
        Args fx = e.cls == "music" ? melody(d, arg) : recipe(kind, d, arg);
        sox.insert(sox.end(), fx.begin(), fx.end());
        // Effects added here would join only the last note's chain in a melody, so music relies on
        // the gain set in each note instead.
        if (e.cls != "music") sox.insert(sox.end(), {"gain", "-n", "-3"});
        if (!runProgram(sox, log)) return "sox failed: " + lastLines(log);
        // a chain of notes or a repeat can land a few ms off; set the exact length
        Args fit = {"sox", wav, workDir + "/fit.wav", "pad", "0", fmt(d), "trim", "0", fmt(d)};
        if (!runProgram(fit, log)) return "sox failed: " + lastLines(log);
        std::rename((workDir + "/fit.wav").c_str(), wav.c_str());
    }
    // Encode beside the target and rename at the end, so a failed run doesn't leave a half-written
    // file under the final name.
    std::string tmpOut = outPath + ".part";
    if (!runProgram({"lame", "--quiet", "-m", "m", "-b", "64", wav, tmpOut}, log))
        return "lame failed: " + lastLines(log);
    if (std::rename(tmpOut.c_str(), outPath.c_str()) != 0) return "cannot move " + tmpOut;
    return "";
}

} // namespace assets
