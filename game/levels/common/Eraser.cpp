/*
 * Lets a finger rub away a picture of the old look to uncover the scene below. snapshot() fills
 * the canvas, each stamp() of a brush thins it out, and the checkpoints the brush box meets tell
 * how far the work has come. createCanvas() comes before any drawing, and createCheckpoints()
 * before placeCheckpoints(). At the end clearTransparent() removes what the brush missed, and
 * reopenCheckpoints() readies the marks for another step.
 */
#include "game/levels/common/Eraser.h"

#include "engine/scene/PicturePrefetch.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

void Eraser::createCanvas(eng::Node* level, const eng::Size& visible) {
    visible_ = visible;
    canvas_ = eng::RenderTexture::create(int(visible.width), int(visible.height));
    canvas_->setPosition({visible.width / 2, visible.height / 2});
    level->addChild(canvas_, 10);
    canvas_->setVisible(false);
}

eng::Sprite* Eraser::addBrush(eng::Node* level, const char* file, float scale) {
    auto* brush = eng::Sprite::create(file);
    brush->setScale(scale);
    // The brush adds no colour and multiplies what is there by one minus its alpha: alpha 1 clears
    // a pixel at once, while alpha 0.25 leaves 75% after one stamp and about 56% after two.
    brush->setBlendFunc(eng::BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    park(brush);
    level->addChild(brush, -50);
    return brush;
}

void Eraser::park(eng::Node* brush) {
    brush->setPosition({100000, 100000});
}

void Eraser::createCheckpoints(eng::Node* level, int count, float scale) {
    // Slot 0 stays null so that checkpoints count from 1, and checkpointCount() subtracts it
    // again.
    HidenDummy.assign(1, nullptr);
    for (int k = 1; k <= count; ++k) {
        auto* dummy = eng::Sprite::create("detectSpr_img.png");
        dummy->setScale(scale);
        level->addChild(dummy, 15);
        dummy->setVisible(false);
        HidenDummy.push_back(dummy);
    }
}

// Reads table[1] up to table[count], so a table for 8 checkpoints needs 9 entries, the first of
// them unused.
void Eraser::placeCheckpoints(const DesignPoint* table, const LevelScale& scale) {
    for (int k = 1; k <= checkpointCount(); ++k)
        HidenDummy[k]->setPosition(scale.modelAnchored(table[k]));
}

void Eraser::snapshot(std::initializer_list<eng::Node*> look) {
    canvas_->setVisible(true);
    canvas_->clear(0, 0, 0, 1);
    // The layers' pictures decode side by side; the draw below waits for them.
    for (eng::Node* node : look)
        eng::prefetchPictures(*node, visible_);
    canvas_->begin();
    // Nodes are drawn in the order given, so a later one covers an earlier one; list them from
    // back to front.
    for (eng::Node* node : look)
        canvas_->drawNode(node);
    canvas_->end();
    canvas_->setPosition({visible_.width / 2, visible_.height / 2});
}

void Eraser::stamp(eng::Node* brush) {
    canvas_->begin();
    canvas_->drawNode(brush);
    // end() renders what was queued at once, so the stamp is in the texture before the next test.
    canvas_->end();
}

void Eraser::clearTransparent() {
    canvas_->clear(0, 0, 0, 0);
}

bool Eraser::meetsAnyCheckpoint(const eng::Rect& box) const {
    for (int k = 1; k <= checkpointCount(); ++k)
        if (HidenDummy[k]->getBoundingBox().intersectsRect(box)) return true;
    return false;
}

// If the box meets 2, 3 and 5 and 3 is already done, onNew gets 2 and then 5, and the result is 2.
// A box that stays in place returns 0 on the next move. An empty onNew is allowed.
int Eraser::markCheckpoints(const eng::Rect& box, const std::function<void(int)>& onNew) {
    int tagged = 0;
    for (int k = 1; k <= checkpointCount(); ++k) {
        eng::Sprite* dummy = HidenDummy[k];
        if (dummy->getTag() == kDoneTag || !dummy->getBoundingBox().intersectsRect(box)) continue;
        dummy->setTag(kDoneTag);
        ++tagged;
        if (onNew) onNew(k);
    }
    return tagged;
}

void Eraser::reopenCheckpoints() {
    for (int k = 1; k <= checkpointCount(); ++k)
        HidenDummy[k]->setTag(kOpenTag);
}
