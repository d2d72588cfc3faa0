#pragma once
// A rub or rinse that changes a layer's opacity by a fixed step at most once every 0.1 s, whatever the
// rate of touch moves: a step is taken only while the holder runs no action, and each step starts a
// 0.1 s delay on the holder.
namespace eng {
class Node;
}

// True while the holder may take a step.
bool rampReady(eng::Node* holder);

// Moves the target's opacity by delta (clamped to 0..255) and starts the holder's 0.1 s delay when the
// holder is idle and the target is not yet at the end the delta points to. Returns true when it stepped.
bool rampOpacity(eng::Node* holder, eng::Node* target, int delta);

// Moves an opacity by delta, clamped to 0..255, without pacing (for layers that step together with a
// paced one).
void stepOpacity(eng::Node* target, int delta);
