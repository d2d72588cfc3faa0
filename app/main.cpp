// The `veil` program. Until the hosts exist it plays the engine's headless demo.
#include "HeadlessDemo.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    bool headless = false, demo = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless")
            headless = true;
        else if (arg == "--demo")
            demo = true;
    }
    if (!headless || !demo) std::puts("veil: no window yet; playing the headless demo.");
    return runHeadlessDemo(stdout);
}
