#pragma once
#include <cstdio>

// A short walk through the engine with no window: builds a scene, runs a sequence of actions at fixed
// 0.1 s steps, fades to a second scene and reports each thing as it happens. Returns the exit status.
int runHeadlessDemo(std::FILE* out);
