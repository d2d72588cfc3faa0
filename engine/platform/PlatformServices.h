#pragma once
// One call for a host to put the platform services in place, and one to take them down in order.
// A desktop host gets sound, desktop message boxes and the system's link opener; a headless host
// gets their recording backends. Both get the real HTTP client. The Java-call bridge is left to the
// game, which installs its own stand-in for the activity.
#include "engine/base/TaskQueue.h"
#include "engine/platform/http/HttpClient.h"

#include <functional>

namespace eng {

struct PlatformServicesConfig {
    TaskQueue* mainQueue = nullptr; // the director's queue; the calling thread becomes the main one
    bool desktop = false;
    std::function<double()> gameTime; // stamped on recorded sound calls
    HttpSettings http;
};

void installPlatformServices(const PlatformServicesConfig& config);
// Saves the settings, ends audio, stops the HTTP client and unbinds the main thread.
void shutdownPlatformServices();

} // namespace eng
