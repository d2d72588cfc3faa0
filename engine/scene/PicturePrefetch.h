#pragma once

#include "engine/base/Size.h"

namespace eng {

class Node;

// Starts decoding the pictures that a tree of nodes is about to show: those of the sprites visible in the
// hierarchy whose box meets the screen, transparent ones included (they are about to fade in). They then
// decode side by side on the decoder's workers instead of one after another as each sprite is first drawn; a
// picture that no sprite shows stays undecoded until one does.
void prefetchPictures(const Node& root, const Size& screen);

} // namespace eng
