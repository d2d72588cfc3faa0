/*
 * Turns command-line arguments into host options and supplies the help text and the default data
 * folder. Parsing starts from the caller's default folders, reads the arguments from left to right
 * and stops at the first unusable one with a message in the result. Values are checked here for
 * form only; whether a folder exists or a script opens is found out later by the code that applies
 * the options.
 */
#include "engine/host/HostOptions.h"

#include "engine/host/ScriptCommand.h"
#include "engine/render/Image.h"

#include <charconv>
#include <cstdlib>

namespace eng {
namespace {

// The largest side of an emulated device: the largest picture a screenshot can be, so that every size
// that runs can also be shot.
constexpr int kMaxSide = Image::kMaxSide;

// Both numbers must fill their side of the first 'x' exactly. "1080x1920" splits at index 4 into
// 1080 and 1920, while "10x20x30" is refused because the second number stops at the next 'x',
// short of the end. Signs, zero and sides above kMaxSide fail the range test. The outputs may
// already be changed when this returns false.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto w = std::from_chars(begin, begin + x, width);
    auto h = std::from_chars(begin + x + 1, end, height);
    return w.ec == std::errc() && w.ptr == begin + x && h.ec == std::errc() && h.ptr == end && width > 0 &&
           height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Parsing into an unsigned type refuses a minus sign, and 4294967296 fails as out of range instead
// of wrapping to 0. Trailing characters, as in "12a", leave the pointer short of the end.
bool parseSeed(const std::string& text, std::uint32_t& seed) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, seed);
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

} // namespace

HostCommandLine parseHostCommandLine(const std::vector<std::string>& args, const HostDefaults& defaults) {
    HostCommandLine result;
    HostOptions& o = result.options;
    o.dataDir = defaults.dataDir;
    o.assetsDir = defaults.assetsDir;

    // Returns a copy of the result, so the caller also gets the options read before the bad one.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop index past the value, so the loop does not read it again as an option. A
        // missing or empty value leaves the index and the output untouched.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so help and an error can both be set in one result.
            result.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--offline") {
            o.offline = true;
        } else if (arg == "--size") {
            if (!value(v)) return fail("--size needs a value WxH, for example 1080x1920");
            if (!parseSize(v, o.width, o.height))
                return fail("--size '" + v + "' is not WxH with sides from 1 to " + std::to_string(kMaxSide));
        } else if (arg == "--data") {
            if (!value(o.dataDir)) return fail("--data needs a folder");
        } else if (arg == "--assets") {
            if (!value(o.assetsDir)) return fail("--assets needs a folder");
        } else if (arg == "--seed") {
            if (!value(v)) return fail("--seed needs a number");
            std::uint32_t seed = 0;
            if (!parseSeed(v, seed))
                return fail("--seed '" + v + "' is not a whole number from 0 to 4294967295");
            // Stored only when the option was given, which keeps an explicit seed of 0 apart from
            // no seed.
            o.seed = seed;
        } else if (arg == "--script") {
            if (!value(o.script)) return fail("--script needs a file, or - for standard input");
        } else if (arg == "--shots") {
            if (!value(o.shotsDir)) return fail("--shots needs a folder");
        } else if (arg == "--web-base") {
            if (!value(v)) return fail("--web-base needs a URL");
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0)
                return fail("--web-base '" + v + "' must start with http:// or https://");
            o.webBase = v;
        } else {
            return fail("unknown option '" + arg + "' (see --help)");
        }
    }
    return result;
}

std::string userDataDir(const std::string& app) {
    // Only an absolute XDG path counts; a relative or empty one falls through to HOME. Without
    // HOME the folder is relative to the working directory, so "game" gives "./.local/share/game".
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/" + app;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/" + app;
}

// The raw string is interrupted to insert the program's name into the default data path. The
// device size in the text is written by hand and has to follow the defaults in HostOptions.
std::string hostUsage(const std::string& program) {
    return "usage: " + program + R"( [options]

Runs the game in a window, or headless with --headless.

options:
  --headless        no window: fixed 1/60 s frames as fast as the machine goes
  --size WxH        emulated device size in points (default 768x1024), e.g. 1080x1920
  --data DIR        the writable folder (default $XDG_DATA_HOME/)" +
           program + " or ~/.local/share/" + program + R"()
  --assets DIR      the resource folder (default the build's assets folder)
  --seed N          seed of the random source
  --script FILE     run the commands of FILE on the frame clock; - reads standard input
  --shots DIR       folder for the script's screenshots, trees and dumps (default the working folder)
  --web-base URL    base of the web service, e.g. http://127.0.0.1:8080
  --offline         behave as if there were no network
  --help            this text

)" + scriptCommandHelp();
}

} // namespace eng
