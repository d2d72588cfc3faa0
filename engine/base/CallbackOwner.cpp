/*
 * isLeaving() passes this thread's current owner, null outside any callback, to one check shared
 * by all threads.
 */
#include "engine/base/CallbackOwner.h"

namespace eng {
namespace {

constinit CallbackOwner::LeavingCheck leavingCheck = nullptr;

} // namespace

thread_local const Ref* CallbackOwner::current_ = nullptr;

bool CallbackOwner::isLeaving() {
    return leavingCheck && leavingCheck(current_);
}

void CallbackOwner::setLeavingCheck(LeavingCheck check) {
    leavingCheck = check;
}

} // namespace eng
