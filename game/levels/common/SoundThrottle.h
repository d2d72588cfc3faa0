#pragma once
// Pacing on an idle node: a thing that must not come faster than a given time happens only while its
// holder node runs no action, and each time starts on the holder a delay of that length. A sound that
// must not overlap itself is paced by its own length.
namespace eng {
class Node;
}

// Returns true, and starts the holder's delay, when the holder runs no action.
bool paceOn(eng::Node* holder, float seconds);

// Returns true when the sound was played.
bool playThrottled(eng::Node* holder, const char* file, float seconds);
