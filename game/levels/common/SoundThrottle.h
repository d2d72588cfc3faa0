#pragma once
// A sound that must not overlap itself: it plays only while its holder node runs no action, and each
// play starts on the holder a delay of the sound's length.
namespace eng {
class Node;
}

// Returns true when the sound was played.
bool playThrottled(eng::Node* holder, const char* file, float seconds);
