#pragma once
// The command line of a program that runs an engine application: window or headless, the emulated
// device size, folders, seed, the script to run and where its screenshots go.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct HostOptions {
    bool headless = false;
    int width = 768;
    int height = 1024;
    std::string dataDir;   // the writable folder
    std::string assetsDir; // the read-only resources
    std::optional<std::uint32_t> seed;
    std::string script; // empty: none; "-": standard input
    std::string shotsDir;
    std::string webBase; // empty: the application's default; the program applies it
    bool offline = false;
    std::string title; // of the window
};

// Folders the options fall back to when the command line names none.
struct HostDefaults {
    std::string dataDir;
    std::string assetsDir;
};

struct HostCommandLine {
    HostOptions options;
    bool help = false;
    std::string error; // set when the command line is unusable; the program exits with status 2
};

HostCommandLine parseHostCommandLine(const std::vector<std::string>& args, const HostDefaults& defaults);

// The user's data folder for an application: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
std::string userDataDir(const std::string& app);

// The --help text: every option and every script command.
std::string hostUsage(const std::string& program);

} // namespace eng
