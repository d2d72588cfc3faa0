/*
 * Works out which picture a pop-up is showing, and uses that to choose a z order for a newly
 * opened one.
 */
#include "game/popups/PopUpStack.h"

#include "engine/scene/Sprite.h"
#include "game/popups/RingAlert.h"
#include "game/popups/RingAlertExtra.h"
#include "game/popups/RingAlert_MoreGame.h"

#include <algorithm>

namespace {

// Tries each pop-up class in turn; the result is also null when a pop-up has built no picture.
const eng::Node* pictureOf(const eng::Node* popUp) {
    if (auto* poster = dynamic_cast<const RingAlert*>(popUp)) return poster->poster();
    if (auto* dialog = dynamic_cast<const RingAlertExtra*>(popUp)) return dialog->dialogPicture();
    if (auto* list = dynamic_cast<const RingAlert_MoreGame*>(popUp)) return list->panel();
    return nullptr;
}

} // namespace

const eng::Node* shownPictureOf(const eng::Node* popUp) {
    const eng::Node* picture = pictureOf(popUp);
    if (!picture || !eng::isShownUpTheTree(picture)) return nullptr;
    // A pop-up kept out of sight (the preloading list at scale 0) shows nothing.
    for (const eng::Node* n = picture; n; n = n->getParent())
        if (n->getScaleX() == 0 || n->getScaleY() == 0) return nullptr;
    return picture;
}

// Only shown siblings strictly above z raise the order. With z 5 and shown pop-ups at 7 and 9,
// above becomes 8, then 10; a sibling at 5 leaves it at 5.
void addPopUp(eng::Node* opener, eng::Node* popUp, int z, int tag) {
    int above = z;
    for (const eng::Node* child : opener->getChildren())
        if (shownPictureOf(child) && child->getLocalZOrder() > z)
            above = std::max(above, child->getLocalZOrder() + 1);
    opener->addChild(popUp, above, tag);
}
