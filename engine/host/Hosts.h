#pragma once
// The two ways to run an application. Both return the program's exit status: 0 when the script (or
// the application) ends, 2 for a script that cannot be run, 1 when the host itself cannot start.
#include "engine/host/HostOptions.h"

namespace eng {

class Application;

// No window: an EGL context on Mesa's software rasteriser, fixed 1/60 s steps as fast as the machine
// goes, the script's next line awaited without any frame passing.
int runHeadless(const HostOptions& options, Application& app);

// An SDL2 window at the emulated device size scaled to fit the screen; frames paced by the director's
// animation interval with real frame times; the script runs on the same frames.
int runDesktop(const HostOptions& options, Application& app);

} // namespace eng
