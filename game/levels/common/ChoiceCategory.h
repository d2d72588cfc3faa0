#pragma once
// One row of a choice level's category table (the makeup and dress-up levels): what the item panel, the
// video locks and the thumbnail routine need to know of a category. Categories are numbered from 1 in
// table order; the number is the category tab's tag.
#include "game/levels/common/DesignPoint.h"
#include "game/levels/common/FaceLayers.h"
#include "game/shell/state/VideoKeys.h"

// Where the twelve thumbnails of a category stand in the item list: item 1 at `top`, each next one
// `step` lower, or, with a step of 0, lower by the previous thumbnail's picture height (truncated);
// then each item n is lowered by lowered[n] on its own (not accumulated).
struct ThumbColumn {
    float top;
    float step;
    float lowered[13];
};

struct ChoiceCategory {
    const char* thumbPattern; // "hair_thumb_%d.png"
    ThumbColumn column;
    float listHeight;     // the list's inner height while the category shows
    VideoCategory keys;   // numbering of its rewarded-video item keys
    DesignPoint badgeAt;  // the video badge in the thumbnail's own coordinates
    float badgeScale;     // of the badge
    bool clickWhenLocked; // a locked tap plays "button.mp3"
    FaceLayer layer;      // the picture an item changes (NotOnFace: the level gives its own)
    int* global;          // the bride global that holds the category's item
    float sparkleLift;    // the star burst stands this far above the changed picture's centre
};
