/*
 * Builds the face from the row table and stores each sprite under its row index; lookup by
 * FaceLayer relies on the table and the enum having the same order.
 */
#include "game/levels/common/FaceLayers.h"

#include "game/levels/common/NumberedFile.h"
#include "game/shell/ui/Helpers.h"

void FaceLayers::addTo(eng::Sprite* face, bool showGlobals) {
    for (int i = 0; i < kFaceLayerCount; ++i) {
        const FaceLayerRow& row = kFaceLayers[i];
        const eng::Vec2 at = row.centred ? centreOf(face) : eng::Vec2(row.at.x, row.at.y);
        eng::Sprite* layer = CreatSprite(face, row.picture, at, 1.0f, 0);
        layer->setVisible(row.shown);
        // A global of 5 loads the pattern's picture 5 and shows the layer even if its row starts
        // hidden; 0 or 13 leaves the row's start picture and visibility.
        if (showGlobals && row.global && *row.global >= 1 && *row.global <= 12) {
            layer->setTexture(numberedFile(row.pattern, *row.global));
            layer->setVisible(true);
        }
        sprites_[i] = layer;
    }
}
