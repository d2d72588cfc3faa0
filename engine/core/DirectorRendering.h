#pragma once
// Connects the director to the render module: every frame draws the running scene onto the screen,
// and the director's texture purge empties the texture cache of unused textures.
#include "engine/render/RenderTarget.h"

namespace eng {

class Node;
class Renderer;

// One frame of a tree on a target: clear to opaque black, visit the root (none: an empty frame), render.
void drawFrame(Renderer& renderer, const RenderTarget& target, Node* root);

// The director calls the renderer each frame: clear the screen to opaque black, visit the running
// scene, render. Call again after Director::reset() (which drops its hooks) or when the screen changes.
void connectDirectorToRenderer(Renderer& renderer, const RenderTarget& screen);

} // namespace eng
