/*
 * Builds the painter table on first call by running six registrars in turn, then returns that same
 * table thereafter.
 */
#include "tools/assetgen/Painters.h"

namespace assets {

const PainterTable& painters() {
    static const PainterTable table = [] {
        PainterTable t;
        addUiPainters(t);
        addScenePainters(t);
        addFigurePainters(t);
        addLayerPainters(t);
        addPropPainters(t);
        addCeremonyPainters(t);
        return t;
    }();
    return table;
}

} // namespace assets
