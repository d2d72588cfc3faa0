#include "engine/host/StopSignals.h"

#include <csignal>

namespace eng {
namespace {

volatile std::sig_atomic_t stopSignal = 0;
struct sigaction previousInt, previousTerm;

void onStop(int signal) {
    stopSignal = signal;
}

} // namespace

StopSignals::StopSignals() {
    stopSignal = 0;
    struct sigaction action = {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocked read returns, so the loop can see the stop
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

int StopSignals::received() {
    return stopSignal;
}

} // namespace eng
