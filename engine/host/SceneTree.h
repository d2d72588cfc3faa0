#pragma once
// The running scene's node tree as JSON, for the `tree` script command: what a driver program or a test
// needs to find things on the screen and see their state, with the last frame's draw calls and quads.
#include <string>

namespace eng {

class Node;

// What the tree says about the frame it was taken after.
struct TreeFrame {
    unsigned drawCalls = 0; // of the last frame drawn
    unsigned quads = 0;
    unsigned long long frames = 0; // frames run so far
    double time = 0;               // game time so far, s
};

// {"frame": {"drawCalls", "quads", "frames", "time"}, "scene": node}, where each node has its class,
// name, tag, picture file, position, world bounding box, scale, rotation, opacity, visibility, local and
// global z, number of running actions and children (in the order they are drawn among their siblings).
// A null scene writes "scene": null.
std::string writeSceneTree(const Node* scene, const TreeFrame& frame);

// The class name of a node as the program knows it ("eng::Sprite", "MainScreen").
std::string nodeClassName(const Node& node);

} // namespace eng
