// veil_demo: the headless demo that ./veil play runs where there is no display. It plays the whole game
// at the size given, from the launch through every level to the last screen and the ceremony levels
// back to the level map, reading every place from the screen's own nodes; it shoots every level at its
// entry and its end, writes the list of shots (shots.txt: file, screen class, level number, the panel's
// Next or camera, a dialog) and a
// contact sheet of them all, and exits with status 1 naming the step that was not reached.
//   veil_demo [--size WxH] [--shots DIR]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/demo/LevelPlays.h"

extern char** environ;

namespace {

struct Options {
    int width = 768, height = 1024;
    std::string shots = "demo-shots";
};

bool parse(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--size" && arg != "--shots") {
            error = "unknown option " + arg;
            return false;
        }
        if (i + 1 >= argc) {
            error = arg + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--size") {
            char x = 0;
            char rest = 0;
            if (std::sscanf(value.c_str(), "%d%c%d%c", &options.width, &x, &options.height, &rest) != 3 ||
                x != 'x' || options.width < 64 || options.height < 64 || options.width > 4096 ||
                options.height > 4096) {
                error = "--size takes WIDTHxHEIGHT, 64 to 4096 a side: " + value;
                return false;
            }
        } else {
            options.shots = value;
        }
    }
    return true;
}

// The whole game, as a player would play it through once.
void playEverything(veil_demo::DemoRun& run) {
    using namespace veil_demo;
    playTitle(run);
    enterFromLevelMap(run, 1, "FaceSpa");
    playFaceSpa(run);
    playHairSpa(run);
    playLimbSpa(run, "hand-spa", true, 1, 2, "LegSpa");
    playLimbSpa(run, "leg-spa", false, 2, 1, "Mahendi1");
    playHennaPaste(run);
    playHennaDesign(run);
    playHennaApplication(run);
    playMakeup(run);
    playDressup(run);
    playLastScreen(run);
    enterFromLevelMap(run, 8, "Mandap");
    playDecor(run, "wedding-stage", "Doli");
    playDecor(run, "palanquin", "LevelSelect");
    run.step("level map at the end");
    run.shot("level-map-again");
}

// The asset tool lays the shots out on one sheet.
std::string contactSheet(const std::string& folder, const std::vector<veil_demo::Shot>& shots) {
    std::vector<std::string> args = {VEIL_ASSETGEN, "--sheet", folder + "/contact-sheet.png", folder};
    for (const auto& shot : shots)
        args.push_back(shot.file);
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, VEIL_ASSETGEN, nullptr, nullptr, argv.data(), environ) != 0)
        return "cannot start " VEIL_ASSETGEN;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the contact sheet was not written";
    return "";
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parse(argc, argv, options, error)) {
        std::fprintf(stderr, "veil_demo: %s\nusage: veil_demo [--size WxH] [--shots DIR]\n", error.c_str());
        return 2;
    }
    std::error_code made;
    std::filesystem::create_directories(options.shots, made);
    if (made) {
        std::fprintf(stderr, "veil_demo: cannot make the shots folder %s: %s\n", options.shots.c_str(),
                     made.message().c_str());
        return 2;
    }
    std::vector<veil_demo::Shot> shots;
    std::string missed;
    {
        std::unique_ptr<veil_demo::DemoRun> run;
        try {
            run = std::make_unique<veil_demo::DemoRun>(options.width, options.height, options.shots);
            playEverything(*run);
        } catch (const veil_demo::StepMissed& step) {
            missed = step.what();
        }
        if (run) shots = run->shots();
    }
    std::ofstream list(options.shots + "/shots.txt", std::ios::trunc);
    for (const auto& shot : shots)
        list << shot.file << '\t' << shot.screen << '\t' << shot.level << '\t' << shot.panel << '\t'
             << shot.popUp << '\n';
    list.close();
    const std::string sheet = shots.empty() ? "no shots" : contactSheet(options.shots, shots);
    for (const auto& shot : shots)
        std::printf("  %s  (%s)\n", shot.file.c_str(), shot.screen.c_str());
    if (sheet.empty()) std::printf("  contact-sheet.png  (all of them)\n");
    if (!missed.empty()) {
        std::fprintf(stderr, "veil_demo: not reached: %s\n", missed.c_str());
        return 1;
    }
    if (!sheet.empty()) {
        std::fprintf(stderr, "veil_demo: %s\n", sheet.c_str());
        return 1;
    }
    return 0;
}
