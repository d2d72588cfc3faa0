// The `veil` program. Until the director and hosts exist it only proves that the engine links.
#include "engine/base/TaskQueue.h"

#include <cstdio>

int main() {
    eng::TaskQueue queue;
    queue.post([] { std::puts("veil: engine linked"); });
    queue.drain();
    return 0;
}
