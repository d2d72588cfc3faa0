#include "engine/base/CallbackOwner.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace eng {

thread_local const Ref* CallbackOwner::current_ = nullptr;

bool CallbackOwner::isLeaving() {
    return Director::getInstance()->isLeaving(dynamic_cast<const Node*>(current_));
}

} // namespace eng
