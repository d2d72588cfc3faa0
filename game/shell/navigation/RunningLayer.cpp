/*
 * Finds the layer on show and turns a node's run-time type into a readable name.
 */
#include "game/shell/navigation/RunningLayer.h"

#include "engine/core/Director.h"
#include "engine/core/TransitionScene.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

eng::Node* runningTopLayer() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // During a transition the running scene is the transition itself, so its incoming scene is
    // searched instead.
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(scene)) scene = transition->getInScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

std::string nodeClassName(const eng::Node* node) {
    if (!node) return {};
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; if it fails, the mangled name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}
