/*
 * Holds one file-wide pointer to the newest application: each constructor overwrites it, and a
 * destructor clears it only when it names that object.
 */
#include "engine/core/Application.h"

namespace eng {
namespace {

Application* sharedApplication = nullptr;

} // namespace

Application::Application() {
    sharedApplication = this;
}

Application::~Application() {
    if (sharedApplication == this) sharedApplication = nullptr;
}

Application* Application::getInstance() {
    return sharedApplication;
}

} // namespace eng
