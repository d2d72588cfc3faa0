#pragma once
// A level whose own play is not built yet: the level template's creation with the level's anchor and
// banner call, and no content of its own (panel, banner, touch held off until the first tool step,
// the per-frame pop-up check). Each level's own work replaces its stand-in.
#include "game/levels/common/LevelTemplate.h"
#include "game/shell/state/Globals.h"

template <class Level> class LevelStandIn : public LevelTemplate {
public:
    static eng::Scene* scene() { return createLevelScene<Level>(); }
    static Level* create() { return createLevel<Level>(); }

protected:
    LevelStandIn(float anchorK, bool showBanner) : LevelTemplate({anchorK, showBanner, {}}) {}
    void addSprites() override {}
};
