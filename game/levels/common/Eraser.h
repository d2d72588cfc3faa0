#pragma once
// The eraser render texture: a snapshot of the current look lies over the live scene, where the next
// look is already in place, and each stroke stamps a brush that erases the snapshot along the touch
// path. Whether a step is complete is read from hidden checkpoint sprites, not from pixels: each counts
// once (tag 10) when a brush box first meets it.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "game/levels/common/DesignPoint.h"
#include "game/levels/common/LevelScale.h"
#include "game/levels/common/MarkTags.h"

namespace eng {
class Node;
class Sprite;
class RenderTexture;
} // namespace eng

class Eraser {
public:
    static constexpr int kDoneTag = mark_tag::kDone;
    static constexpr int kOpenTag = 2;

    // The render texture: the visible size in whole pixels, centred, on the level at z 10, hidden.
    void createCanvas(eng::Node* level, const eng::Size& visible);
    // A brush that erases (source zero, destination one minus source alpha), parked at
    // (100000, 100000) on the level at z -50, where it never shows on screen.
    eng::Sprite* addBrush(eng::Node* level, const char* file, float scale);
    // Checkpoint sprites 1..count: hidden "detectSpr_img.png" at z 15.
    void createCheckpoints(eng::Node* level, int count, float scale);
    // `SetDummyPos`: checkpoint i at the model-anchored point table[i].
    void placeCheckpoints(const DesignPoint* table, const LevelScale& scale);

    // `GeneratingRenderTexture`: show the texture, clear it to opaque black and draw the given nodes,
    // as they stand on screen, into it.
    void snapshot(std::initializer_list<eng::Node*> look);
    // `drawTextureRendering`: stamp the brush once where it stands and render at once, so that the
    // stamp is in the texture before the next move is tested.
    void stamp(eng::Node* brush);
    // Fully transparent: the whole next look shows.
    void clearTransparent();
    static void park(eng::Node* brush);

    // Whether the box meets any checkpoint, done or open.
    bool meetsAnyCheckpoint(const eng::Rect& box) const;
    // Tags every open checkpoint that the box meets, in order of number, and calls onNew(k) for each
    // right after tagging it. Returns how many were tagged.
    int markCheckpoints(const eng::Rect& box, const std::function<void(int)>& onNew);
    // Every checkpoint open again (tag 2).
    void reopenCheckpoints();

    int checkpointCount() const { return int(HidenDummy.size()) - 1; }
    eng::Sprite* checkpoint(int k) const { return HidenDummy[k]; }
    eng::RenderTexture* canvas() const { return canvas_; }

private:
    eng::RenderTexture* canvas_ = nullptr;
    eng::Size visible_;
    std::vector<eng::Sprite*> HidenDummy{nullptr};
};
