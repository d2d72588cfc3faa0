#pragma once
// How a pop-up ends. Its selector goes back to 0 and RingIndex to 20, which the opener's per-frame check
// turns back into its own touch input; the engine is asked to resume (nothing pauses it for a pop-up, so
// this only keeps to the protocol); and the layer leaves its parent with clean-up.
namespace eng {
class Node;
}

// The selector and RingIndex reset and the resume, the pop-up staying where it is.
void reportPopUpClosed(int& selector);

// reportPopUpClosed, then the removal. A pop-up that is not attached yet (it gave up while its opener was
// still creating it) is removed right after its opener has attached it, so no empty layer stays over
// the screen.
void closePopUp(eng::Node* popUp, int& selector);
