// The `veil` program: the game in a window, or headless for tests, demos and driver programs.
#include "engine/core/Application.h"
#include "engine/host/HostOptions.h"
#include "engine/host/Hosts.h"
#include "game/shell/desktop/DesktopActivity.h"
#include "game/shell/dump/GameDump.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/web/WebServiceBase.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    eng::HostCommandLine line = eng::parseHostCommandLine(args, {eng::userDataDir("veil"), VEIL_ASSETS_DIR});
    if (!line.error.empty()) {
        std::fprintf(stderr, "veil: %s\n", line.error.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(eng::hostUsage("veil").c_str(), stdout);
        return 0;
    }
    if (!line.options.webBase.empty() && !WebServiceBase::set(line.options.webBase)) {
        std::fprintf(stderr, "veil: --web-base '%s' is not http(s)://host[:port]\n",
                     line.options.webBase.c_str());
        return 2;
    }
    line.options.title = "Veil";
    // No Java here: the desktop activity answers the game's Java calls, then the start-up hook makes the
    // application object as the Java side's library load would.
    DesktopActivity::Options activity;
    activity.offline = line.options.offline;
    DesktopActivity::install(activity);
    gameStartupHook(nullptr);
    registerGameDump();
    eng::Application* app = eng::Application::getInstance();
    if (!app) {
        std::fputs("veil: the start-up hook made no application\n", stderr);
        return 1;
    }
    const int status =
        line.options.headless ? eng::runHeadless(line.options, *app) : eng::runDesktop(line.options, *app);
    gameShutdown();
    DesktopActivity::uninstall();
    return status;
}
