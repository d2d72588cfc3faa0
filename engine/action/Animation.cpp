/*
 * Builds frame lists from picture files and plays them on a sprite. Animation holds the textures
 * and timing; Animate turns its progress from 0 to 1 into a frame index and changes the picture
 * only when that index changes. The sprite's texture and size are saved at the start, so that
 * stop() can put them back if the animation asks for it.
 */
#include "engine/action/Animation.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

Animation* Animation::create(const std::vector<std::string>& frameFiles, float delayPerFrame,
                             unsigned loops) {
    auto* animation = new Animation();
    for (const auto& file : frameFiles)
        if (Texture2D* texture = TextureCache::getInstance().addImage(file))
            animation->frames_.emplace_back(texture);
    // With at least one loop and no negative delay, the duration cannot be negative: 4 frames of
    // 0.1 s in 2 loops last 0.8 s.
    animation->delay_ = std::max(0.0f, delayPerFrame);
    animation->loops_ = std::max(1u, loops);
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithNumberedFiles(const std::string& prefix, int first, int last,
                                              const std::string& suffix, float delayPerFrame,
                                              unsigned loops) {
    std::vector<std::string> files;
    // Both ends are included and numbers are not padded: "run", 1 to 3, ".png" gives run1.png,
    // run2.png, run3.png. A first above last gives an empty list.
    for (int n = first; n <= last; ++n)
        files.push_back(prefix + std::to_string(n) + suffix);
    return create(files, delayPerFrame, loops);
}

Animate* Animate::create(Animation* animation) {
    auto* animate = new Animate();
    animate->animation_ = animation;
    // A null animation gives a zero duration, and update() then leaves the sprite alone.
    animate->setDuration(animation ? animation->getDuration() : 0);
    animate->autorelease();
    return animate;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update of each run sets a picture.
    shown_ = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        original_ = sprite->getTexture();
        originalSize_ = sprite->getContentSize();
    }
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || !animation_ || animation_->getFrames().empty()) return;
    const auto& frames = animation_->getFrames();
    const auto count = static_cast<long long>(frames.size());
    // In 64 bits: a loop count near the unsigned limit must not wrap the frame count round.
    const long long total = count * static_cast<long long>(animation_->getLoops());
    // Frame k of the whole run shows from k/total on; the end shows the last frame.
    const double k = std::floor(static_cast<double>(t) * static_cast<double>(total) + 1e-4);
    const auto step = static_cast<long long>(std::clamp(k, 0.0, static_cast<double>(total - 1)));
    const int index = static_cast<int>(step % count);
    if (index == shown_) return;
    shown_ = index;
    sprite->setPicture(frames[static_cast<std::size_t>(index)].get());
}

void Animate::stop() {
    if (animation_ && animation_->getRestoreOriginalFrame() && original_) {
        if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) {
            sprite->setPicture(original_.get());
            // Set after the picture, so the saved size is the one that remains.
            sprite->setContentSize(originalSize_);
        }
    }
    // Once this is cleared, another stop() without a new start restores nothing.
    original_.reset();
    ActionInterval::stop();
}

} // namespace eng
