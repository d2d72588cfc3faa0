/*
 * Holds the one provider callback through which nodes reach the managers, null until set.
 */
#include "engine/scene/NodeServices.h"

namespace eng {
namespace {

constinit NodeServices::Provider installed = nullptr;

} // namespace

void NodeServices::setProvider(Provider provider) {
    installed = provider;
}

NodeServices::Provider NodeServices::provider() {
    return installed;
}

} // namespace eng
